-- The back key does on the lucky wheel what its close button does. While the wheel winds down the button is hidden,
-- so the key does nothing; once the wheel rests, it hands over the prize that the wheel shows, once.
local BOOSTERS = { "BlowingBrick", "CleanColor", "WrenchBoard" }

local posted = {}
local function take_events()
  for _, event in ipairs(Drive.events()) do posted[#posted + 1] = event end
end
local function posts_of(name)
  local found = {}
  for _, event in ipairs(posted) do
    if event[1] == name then found[#found + 1] = { unpack(event, 2, table.maxn(event)) } end
  end
  return found
end

local function stock()
  local held = { Coin = Save.gems() }
  for _, booster in ipairs(BOOSTERS) do held[booster] = Save.boosters(booster) end
  return held
end

local function text_of(path) return Drive.find(path):GO_GetFontString().text end

-- The count of the slot under the pointer, which stands above the wheel's middle.
local function slot_at_pointer()
  local top, highest
  for slot = 1, 8 do
    local item = Drive.find("Sheet/Wheel/Disc/Slots/coinItem-" .. slot)
    if not highest or item.GO_worldPoint.y > highest then top, highest = item, item.GO_worldPoint.y end
  end
  return top:GO_Find("TEXT"):GO_GetFontString().text
end

Drive.open_lobby()
Drive.click("LUCKYSPIN")
Drive.click("Sheet/Stop")
Drive.events()
local before = stock()
for _, wait in ipairs({ 1, 3, 4 }) do
  Drive.seconds(wait)
  Drive.key("back")
  Drive.frames(2)
  take_events()
  assert(#posts_of("ZAMBRO_LUCKYSPIN_GAINITEM") == 0, "the wheel came to rest before the test pressed back")
end
expect.same(posts_of("ZAMBRO_LUCKYSPIN_REWARD"), {})
expect.same(posts_of("ZAMBRO_LUCKYSPIN_CLOSE"), {})
expect.same(stock(), before)
assert(UI.is_open("LuckySpin") and not UI.is_open("Leave"), "the back key left the wheel while it turned")

Drive.await(function()
  take_events()
  return #posts_of("ZAMBRO_LUCKYSPIN_GAINITEM") > 0
end, 8)
Drive.seconds(1)
local shown = text_of("Sheet/Prize/Reward/TEXT")
expect.same(slot_at_pointer(), shown)
Drive.key("back")
Drive.await(function()
  take_events()
  return #posts_of("ZAMBRO_LUCKYSPIN_ONEMORE") > 0
end, 3)
local paid = posts_of("ZAMBRO_LUCKYSPIN_REWARD")
expect.same(#paid, 1)
local prize, count = paid[1][1], paid[1][2]
expect.same(prize, posts_of("ZAMBRO_LUCKYSPIN_GAINITEM")[1][1])
expect.same("x" .. count, shown)
local after = stock()
for id, held in pairs(before) do
  expect.same(after[id] - held, id == prize and count or 0)
end

-- Once the prize is handed over, the key closes the wheel, and pays nothing more.
Drive.key("back")
Drive.await(function() return not UI.is_open("LuckySpin") end, 2)
take_events()
expect.same(#posts_of("ZAMBRO_LUCKYSPIN_REWARD"), 1)
expect.same(stock(), after)
expect.no_errors()
