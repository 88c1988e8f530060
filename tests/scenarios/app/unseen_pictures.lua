-- The pictures that widgets show by name are handed back when their widgets are switched off or destroyed, and
-- each is let go within a bounded time once no screen shows it; it comes back when a screen shows it again. The
-- unloader lets go of one such name at each of its steps, some seven seconds apart while nothing loads, so the
-- bound grows with the names that wait before it.
local STEP_BOUND = 10

local has = Drive.has_texture

local function let_go(names, bound)
  Drive.await(function()
    for _, name in ipairs(names) do
      if has(name) then return false end
    end
    return true
  end, bound)
end

local go_to = Drive.go_to_page

-- The title's backstage, its sky stored in blocks among them, is switched off when the lobby shows. The unloader
-- begins half a minute after the start.
Drive.open_lobby()
local backstage = { "png/Twilight/Sky", "png/Twilight/Moon", "png/Twilight/Hills" }
assert(has(backstage[1]))
let_go(backstage, 30 + 6 * STEP_BOUND)

-- The islands' pictures, once their list is closed.
go_to(2)
Drive.click("TribeIcon")
Drive.await(function() return UI.is_open("TribeStage") end, 2)
local islands = { "addons/textures/tribes/120", "addons/textures/tribes/130", "addons/textures/tribes/140" }
assert(has(islands[1]) and has(islands[3]))
Drive.click("Sheet/Close")
Drive.await(function() return not UI.is_open("TribeStage") end)
let_go(islands, 6 * STEP_BOUND)
assert(has("addons/textures/tribes/110"), "the island in view keeps its picture")
go_to(1)

-- The lobby's frame is destroyed when the board opens: its pictures go, the island map among them, though a
-- score of names waits before the last.
local map = "addons/textures/tribes/110-map"
local before = Drive.census()
Drive.open_board()
let_go({ map, "addons/textures/STORE-PACK-01", "png/Booster-Ghost" }, 24 * STEP_BOUND)
local after = Drive.census()
assert(after.texture_kib <= before.texture_kib - 10000, after.texture_kib)

-- Back in the lobby the map is read again as the island's page shows it, and the board's own picture goes.
Drive.leave_board()
Drive.await(function() return Drive.page() == 1 end)
go_to(2)
Drive.await(function() return has(map) end, 2)
let_go({ "addons/textures/top-b" }, 9 * STEP_BOUND)
expect.no_errors()
