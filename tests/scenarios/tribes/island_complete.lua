-- options: --size 1080x2340
-- options: --size 480x800 --locale zh_CN
-- The last building of an island goes up, and the player collects its gem at once, as the island is complete:
-- the note that says what the gem gave stands over that island for as long as it shows, and the next island's map
-- comes only once the note has gone. Between the confetti and the next island, a banner says, whole on the screen
-- and long enough to read, that the island is complete, clear of the building just finished; it has gone when the
-- next island shows. A note cut short by a change of island goes with the island. Either way the gems are paid as
-- they land. The pictures go to $ZAMBRO_SHOTS, if it is set.

local FIRST, SECOND = 110, 120
local folder = os.getenv("ZAMBRO_SHOTS")
local size = Engine.Screen.width .. "x" .. Engine.Screen.height

local last = Drive.finish_island(FIRST)

local gems, bonus = Save.gems(), lua_mb.Get("build_list")[last.id + last.top].BonusGem
Drive.click("BonusGemCtrl/" .. last.id .. "/Bubble/Gem")

local function is_next_island() return Drive.shows_island(SECOND) end
local function note_text()
  local label = Drive.find("GemsWon/Card/TEXT")
  return label and label:GO_GetFontString().text
end
local function expect_no_note(over)
  local text = note_text()
  if text then error(("the note '%s' shows over %s"):format(text, over), 2) end
end

local function overlap(a, b) return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top end

-- Where the banner that says the island is complete stands, with its ribbon, while it shows. Nothing else of the
-- map's page may be drawn over its words, such as the gems of a note as they fly.
local function banner_rect()
  local widgets, banner, rect, words = Drive.widgets(), nil, nil, nil
  for _, widget in ipairs(widgets) do
    if widget.text == Text.get("text_tribe.Complete") then
      banner, words = widget.path:match("^(.*/)[^/]+$"), widget
    end
  end
  for _, widget in ipairs(words and widgets or {}) do
    if widget.path:find("/2Tribe/", 1, true) and widget.path:sub(1, #banner) ~= banner
      and overlap(widget.rect, words.rect) and Drive.is_drawn_later(widget.order, words.order) then
      error(widget.path .. " is drawn over the island's banner")
    end
  end
  for _, widget in ipairs(banner and widgets or {}) do
    if widget.path:sub(1, #banner) == banner then
      local r = widget.rect
      rect = rect or { left = r.left, bottom = r.bottom, right = r.right, top = r.top }
      rect.left, rect.bottom = math.min(rect.left, r.left), math.min(rect.bottom, r.bottom)
      rect.right, rect.top = math.max(rect.right, r.right), math.max(rect.top, r.top)
    end
  end
  -- The map has brought the building just finished into view: the banner leaves it in view. It stands over the
  -- island's title, whose words go meanwhile.
  for _, widget in ipairs(rect and widgets or {}) do
    if Drive.ends_with(widget.path, "/" .. last.id .. "/Holder") and overlap(widget.rect, rect) then
      error("the island's banner hides " .. Tribes.name(last.id))
    end
    if Drive.ends_with(widget.path, "/TITLE/TEXT") then error("the island's title shows through its banner") end
  end
  return rect
end

-- Frame by frame, up to the next island and a while after.
local said, shots, switched_at = false, 0, nil
local banner_frames = 0
for frame = 1, 60 * 8 do
  Drive.frames(1)
  said = said or note_text() == Text.get("text_tribe.GemsWon", bonus)
  local banner = banner_rect()
  if banner then
    banner_frames = banner_frames + 1
    assert(not is_next_island(), "the island's banner shows over the next island")
    assert(banner.left >= 0 and banner.right <= Engine.Screen.width and banner.bottom >= 0
      and banner.top <= Engine.Screen.height, "the island's banner runs off the screen")
  end
  if is_next_island() then
    switched_at = switched_at or frame
    expect_no_note("the next island")
  end
  if folder and frame % 30 == 0 and shots < 12 then
    shots = shots + 1
    Drive.screenshot(("%s/%s-island-complete-%02d.png"):format(folder, size, shots))
  end
end
assert(said, "the gem's note never said what it gave")
assert(switched_at, "the next island never came")
assert(banner_frames >= 90, ("the island's banner showed for %d frames"):format(banner_frames))
expect.same(Tribes.current(), SECOND)
expect.same(Save.gems(), gems + bonus)
local title = Drive.widget("/TITLE/TEXT")
title = title and title.text
assert(title and title:find(Text.get(lua_mb.Get("tribe_list")[SECOND].Title), 1, true),
  "the next island's title does not show")

-- The next island's first building, whose gem is collected; and at once the player goes back to the first island.
Drive.open_building_list()
Drive.build(1)
local first = Tribes.buildings(SECOND)[1].id
gems, bonus = Save.gems(), lua_mb.Get("build_list")[first + 1].BonusGem
Drive.click("BonusGemCtrl/" .. first .. "/Bubble/Gem")
Drive.frames(10)
assert(note_text(), "the gem's note does not show")
expect.same(Tribes.choose(FIRST), true)
for _ = 1, 60 * 3 do
  Drive.frames(1)
  expect_no_note("the island before")
end
expect.same(Save.gems(), gems + bonus)
expect.no_errors()
