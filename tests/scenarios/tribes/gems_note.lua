-- options: --size 480x800
-- options: --size 1080x2340 --locale zh_CN
-- options: --size 1536x2048
-- The note that says what a building's gem gave, and the gems that fly into it, belong to the map: a building's
-- screen or the building list opened while they fly covers them, and when the map moves, by a drag or as it
-- slides to a building going up, they ride with it and the gems still land in the note's icon. The pictures go
-- to $ZAMBRO_SHOTS, if it is set.

local TRIBE = 110
local folder = os.getenv("ZAMBRO_SHOTS")
local size = Engine.Screen.width .. "x" .. Engine.Screen.height
local list = Tribes.buildings(TRIBE)
local first, second = list[1].id, list[2].id

-- The first building waits with its gem, the second is built; the player has bricks for more.
local function wait_with_gems()
  Tribes.progress(TRIBE)[tostring(first)] = 1001
  Tribes.progress(TRIBE)[tostring(second)] = 1
  Save.write()
end
wait_with_gems()
LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = 5000 }))
Drive.open_lobby()
Drive.go_to_page(2)
Drive.seconds(0.5)

-- The island again, from the saved progress.
local function reshow()
  Tribes.leave()
  uGUI.SendNGUIEvent("TRIBE_CHANGED")
  Drive.seconds(0.5)
end

local function middle(rect) return (rect.left + rect.right) / 2, (rect.bottom + rect.top) / 2 end

-- The gems that the tribe page drew in the last frame, and no pop-up: those in flight and the note's icon.
local function map_gems(within)
  local found = {}
  for _, widget in ipairs(Drive.widgets()) do
    local page = widget.path:find("/2Tribe/", 1, true)
    if widget.sprite == "gem" and page and not (within and widget.path:find(within, 1, true)) then
      found[#found + 1] = widget
    end
  end
  return found
end

local function collect(building)
  local gem = "BonusGemCtrl/" .. building .. "/Bubble/Gem"
  Drive.click(gem)
  Drive.await(function() return Drive.find("GemsWon/Card/TEXT") ~= nil end, 1)
end

-- While the pop-up stands open over the flying gems, each of them is drawn under every part of its window.
local function covered_by(popup, window, open, name)
  local gems = Save.gems()
  collect(first)
  Drive.frames(10)
  open()
  Drive.await(function() return UI.is_open(popup) end, 2)
  local seen, shot = 0, false
  for _ = 1, 60 * 2 do
    Drive.frames(1)
    local lowest
    for _, widget in ipairs(Drive.widgets()) do
      local inside = widget.path:find(window, 1, true) and widget.order
      if inside and (not lowest or Drive.is_drawn_later(lowest, widget.order)) then lowest = widget.order end
    end
    assert(lowest, "the " .. name .. " draws nothing")
    local gems_now = map_gems(window)
    if folder and not shot and #gems_now > 2 then
      shot = true
      Drive.screenshot(("%s/%s-gems-under-%s.png"):format(folder, size, popup))
    end
    for _, gem in ipairs(gems_now) do
      seen = seen + 1
      if not Drive.is_drawn_later(lowest, gem.order) then error(("%s is drawn over the %s"):format(gem.path, name)) end
    end
  end
  assert(seen > 0, "no gem flew while the " .. name .. " was open")
  expect.same(Save.gems(), gems + lua_mb.Get("build_list")[first + 1].BonusGem)
  UI.close(popup)
  Drive.await(function() return not UI.is_open(popup) end, 2)
  Drive.await(function() return Drive.find("GemsWon/Card/TEXT") == nil end, 3)
end

covered_by("TribeBuild", "/Window/", function() Drive.click(second .. "/Holder") end, "building's screen")
wait_with_gems()
reshow()
covered_by("TribeBuildList", "/Rows/", function() Drive.click("GotoBuild") end, "building list")

-- Where the note's card, the bubble's building and the note's icon stand on the screen.
local function places(note, building)
  local holder = TribeManager.GetScrollCtrl():GO_Find(building .. "/Holder")
  return uGUI.WorldToScreenPoint(note:GO_Find("Card").GO_worldPoint), uGUI.WorldToScreenPoint(holder.GO_worldPoint),
    uGUI.WorldToScreenPoint(note:GO_Find("Card/Icon").GO_worldPoint)
end

-- The note keeps its place beside the building while the map moves under a finger or slides by itself, and the
-- last gems in flight come down on its icon. While the map coasts on after a finger has let go, the note follows
-- it a frame later, which it never trails by more than the map's step in that frame.
local function rides(move, how)
  collect(first)
  local note = Drive.find("GemsWon/Card/TEXT").GO_parent.GO_parent
  Drive.seconds(0.5)
  local card, holder = places(note, first)
  local map_before, last_step = holder.x, 0
  move()
  local last_flying, icon_at, previous
  for _ = 1, 60 * 3 do
    local flying = {}
    for _, gem in ipairs(map_gems()) do
      if not gem.path:find("GemsWon/Card/Icon", 1, true) then flying[#flying + 1] = gem end
    end
    local now_card, now_holder, icon = places(note, first)
    if #flying > 0 then last_flying, icon_at = flying, icon end
    if not note.GO_active then break end
    local step = previous and math.abs(now_holder.x - previous.x) or 0
    expect.near(now_card.x - now_holder.x, card.x - holder.x, 1.5 + math.max(step, last_step))
    expect.near(now_card.y - now_holder.y, card.y - holder.y, 1.5)
    previous, last_step = now_holder, step
    Drive.frames(1)
  end
  local _, holder_after = places(note, first)
  assert(math.abs(holder_after.x - map_before) > Engine.Screen.width * 0.05, "the map did not move " .. how)
  assert(last_flying, "no gem flew " .. how)
  local reach = Engine.Screen.width * 0.06
  for _, gem in ipairs(last_flying) do
    local x, y = middle(gem.rect)
    if math.abs(x - icon_at.x) > reach or math.abs(y - icon_at.y) > reach then
      error(("%s came down at %.0f, %.0f, away from the note's icon at %.0f, %.0f, after the map moved %s")
        :format(gem.path, x, y, icon_at.x, icon_at.y, how))
    end
  end
  Drive.await(function() return not note.GO_active end, 3)
end

wait_with_gems()
reshow()
local width, height = Engine.Screen.width, Engine.Screen.height
rides(function()
  -- Towards whichever side the map has room for.
  local holder = uGUI.WorldToScreenPoint(TribeManager.GetScrollCtrl():GO_Find(first .. "/Holder").GO_worldPoint)
  local towards = holder.x < width / 2 and -1 or 1
  Drive.press(width * 0.5, height * 0.45)
  Drive.frames(2)
  for step = 1, 6 do
    Drive.move(width * (0.5 + towards * 0.02 * step), height * 0.45)
    Drive.frames(1)
  end
  if folder then Drive.screenshot(("%s/%s-note-rides-drag.png"):format(folder, size)) end
  Drive.release()
end, "under a finger")

-- From the building list the map slides to the building that goes up, the last one, far from the first.
wait_with_gems()
reshow()
rides(function()
  Drive.open_building_list()
  Drive.click(("Rows/Row%d/BUTTON"):format(#list))
  Drive.seconds(0.3)
  if folder then Drive.screenshot(("%s/%s-note-rides-slide.png"):format(folder, size)) end
end, "by itself")
expect.no_errors()
