-- The calls of `Drive` that let the game run. Each yield is one frame.

local FRAMES_PER_SECOND = 60
local DEFAULT_PATIENCE = 10

local function frames_in(seconds)
  return math.ceil(seconds * FRAMES_PER_SECOND - 1e-6)
end

function Drive.frames(count)
  for _ = 1, count or 1 do
    coroutine.yield()
  end
end

function Drive.seconds(seconds)
  Drive.frames(frames_in(seconds))
end

-- Returns what the test returned.
function Drive.await(test, seconds)
  seconds = seconds or DEFAULT_PATIENCE
  local frames_left = frames_in(seconds)
  local result = test()
  while not result do
    if frames_left <= 0 then
      error(("still waiting after %g seconds"):format(seconds), 2)
    end
    frames_left = frames_left - 1
    coroutine.yield()
    result = test()
  end
  return result
end

function Drive.await_scene()
  Drive.await(function() return not Venrik.SceneLoad_IsLoading() end, 60)
end

function Drive.click(name, seconds)
  local frames_left = frames_in(seconds or DEFAULT_PATIENCE)
  local x, y, problem = Drive.aim(name)
  while not x do
    if frames_left <= 0 then
      error(("cannot click %s: %s"):format(name, problem), 2)
    end
    frames_left = frames_left - 1
    coroutine.yield()
    x, y, problem = Drive.aim(name)
  end
  Drive.tap(x, y)
end

-- A finger down on a point of the screen for a frame, and lifted.
function Drive.tap(x, y)
  Drive.press(x, y)
  Drive.frames()
  Drive.release()
  Drive.frames()
end

-- Whether an object's path ends with that tail of it.
function Drive.ends_with(path, tail) return path:sub(-#tail) == tail end

-- The first widget drawn in the last frame whose path ends with that tail, or nil.
function Drive.widget(tail)
  for _, widget in ipairs(Drive.widgets()) do
    if Drive.ends_with(widget.path, tail) then return widget end
  end
end

function Drive.events()
  local events = {}
  for event in Drive.next_event do
    events[#events + 1] = event
  end
  return events
end

function Drive.await_event(name, seconds)
  for _ = 0, frames_in(seconds or DEFAULT_PATIENCE) do
    for event in Drive.next_event do
      if event[1] == name then return unpack(event, 2, table.maxn(event)) end
    end
    coroutine.yield()
  end
  error(name .. " was not posted", 2)
end

-- The activity's part in rewarded videos. Each fails unless the game has made that call since the last look.
local function take_native_call(method)
  for _, call in ipairs(Drive.native_calls()) do
    if call[1] == method then return end
  end
  error("the game did not call " .. method, 3)
end

-- Answers the game's request with a video, and lets its scripts hear of it.
function Drive.load_ad()
  take_native_call("AdmobRequestReward")
  Drive.native("admob_reward onRewardedVideoAdLoaded")
  Drive.frames(2)
end

-- Plays the video that the game asked to show, to its end or closed early, and lets the game take the close.
function Drive.watch_ad(is_to_the_end)
  take_native_call("AdmobShowReward")
  Drive.native("admob_reward onRewardedVideoAdOpened")
  Drive.native("admob_reward onRewardedVideoStarted")
  if is_to_the_end then
    Drive.native("admob_reward onRewardedVideoCompleted")
    Drive.native("admob_reward onRewarded gems 1")
  end
  Drive.native("admob_reward onRewardedVideoAdClosed")
  Drive.frames(2)
end

-- The lobby's page that fills the screen, within a few units, or nil while the pager moves or no lobby shows.
function Drive.page()
  if not (uGUI.Lobby and uGUI.Lobby.Component:IsShown()) then return nil end
  for page = 0, 2 do
    local view = LobbyPages[page]
    if view and Venrik.Check(view) and math.abs(view.GO_worldPoint.x) < 0.01 then return page end
  end
end

-- From the title, if it shows, to the lobby's stage page.
function Drive.open_lobby()
  local first = Drive.await(function()
    return Drive.find("Title/Play") and "Title/Play" or Drive.page() == 1 and "lobby"
  end, DEFAULT_PATIENCE)
  if first == "Title/Play" then Drive.click(first) end
  Drive.await(function() return Drive.page() == 1 end)
end

-- From one page of the lobby to another, by its button below.
function Drive.go_to_page(page)
  Drive.click(("Button_%d/child/child/Button"):format(page))
  Drive.await(function() return Drive.page() == page end)
end

-- The tribe map's list of buildings, by its Build button.
function Drive.open_building_list()
  Drive.click("GotoBuild")
  Drive.await(function() return UI.is_open("TribeBuildList") end, 2)
end

-- Builds a row of the open building list, and returns once its gem has come up; gives what the building's
-- completion posted.
function Drive.build(row)
  Drive.click(("Rows/Row%d/BUTTON"):format(row))
  local completed = { Drive.await_event("TRIBE_BUILDING_COMPLETE", 2) }
  Drive.await_event("TRIBE_BUILDING_BONUS", 3)
  return completed
end

-- The island on the map, with every building at its top level but the last, a level short of it, and bricks to
-- spare; then `prepare`, if given, may change the island's progress; then the last building goes up from the tribe
-- page's list, and this returns as the island is complete, giving its last building.
function Drive.finish_island(tribe, prepare)
  Save.data().Tribe = tribe
  local buildings = Tribes.buildings(tribe)
  local last = buildings[#buildings]
  for _, building in ipairs(buildings) do Tribes.progress(tribe)[tostring(building.id)] = building.top end
  Tribes.progress(tribe)[tostring(last.id)] = last.top - 1
  if prepare then prepare(Tribes.progress(tribe)) end
  Save.write()
  LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = 5000 }))
  Drive.open_lobby()
  Drive.go_to_page(2)
  Drive.seconds(0.5)
  Drive.open_building_list()
  Drive.build(#buildings)
  Drive.await_event("TRIBE_SCENE_COMPLETE", 1)
  return last
end

-- Whether the tribe page's map shows that island, by its first building.
function Drive.shows_island(tribe)
  local island = TribeManager.GetScrollCtrl()
  return island ~= nil and island:GO_Find(Tribes.buildings(tribe)[1].id .. "/Holder") ~= nil
end

-- Whether a widget of the draw `order` `a` (as `widgets()` gives it) is drawn later than one of order `b`.
function Drive.is_drawn_later(a, b)
  for i = 1, 4 do
    if a[i] ~= b[i] then return a[i] > b[i] end
  end
  return false
end

-- How many of the items pass the test, such as the posts of `events()` or the calls of `native_calls()`.
function Drive.count(items, test)
  local count = 0
  for _, item in ipairs(items) do
    if test(item) then count = count + 1 end
  end
  return count
end

-- A little of every kind of save that a player makes: a game left unfinished after three moves, five gems more,
-- the sound's volume at a half, and the preference "disk" set to "sound".
function Drive.save_some_of_everything()
  Drive.start_game()
  for _ = 1, 3 do Drive.play() end
  Drive.leave_board()
  Save.add_gems(5)
  Venrik.Game_SetSoundVolume(0.5)
  Engine.PlayerPrefs.SetString("disk", "sound")
end

-- A finger from one point to another, in shares of the screen's width and height from the bottom left, moved in
-- `steps` frames; then a second for what it moved to settle.
function Drive.drag(from_x, from_y, to_x, to_y, steps)
  local width, height = Engine.Screen.width, Engine.Screen.height
  steps = steps or 5
  Drive.press(from_x * width, from_y * height)
  Drive.frames(2)
  for step = 1, steps do
    local share = step / steps
    Drive.move((from_x + (to_x - from_x) * share) * width, (from_y + (to_y - from_y) * share) * height)
    Drive.frames()
  end
  Drive.release()
  Drive.seconds(1)
end

-- A finger across half the screen: towards the left (-1) for the next page.
function Drive.swipe(direction)
  Drive.drag(0.5 - direction * 0.25, 0.6, 0.5 + direction * 0.25, 0.6)
end

-- Where each widget drawn below the path `within` stands on the screen, by its path, to a tenth of a pixel: two
-- looks compare as tables.
function Drive.layout(within)
  local function round(value) return math.floor(value * 10 + 0.5) / 10 end
  local rects = {}
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find(within .. "/", 1, true) then
      local rect = widget.rect
      rects[widget.path] = { round(rect.left), round(rect.bottom), round(rect.right), round(rect.top) }
    end
  end
  return rects
end

-- Screen pixels that two pieces of the picture may share along an edge without either hiding the other.
local OVERLAP_SLACK = 1

-- Where the last frame drew a piece whose path holds `one` and a piece whose path holds `other`, but not `one`,
-- on the same pixels: each such pair as `{one = path, other = path, one_over = whether `one` was drawn later}`.
function Drive.overlaps(one, other)
  local pieces = Drive.pictured()
  local function shared(a, b)
    return math.min(a.right, b.right) - math.max(a.left, b.left) > OVERLAP_SLACK
      and math.min(a.top, b.top) - math.max(a.bottom, b.bottom) > OVERLAP_SLACK
  end
  local found = {}
  for i, a in ipairs(pieces) do
    if a.path:find(one, 1, true) then
      for j, b in ipairs(pieces) do
        local is_other = b.path:find(other, 1, true) and not b.path:find(one, 1, true)
        if is_other and shared(a.rect, b.rect) then
          found[#found + 1] = { one = a.path, other = b.path, one_over = i > j }
        end
      end
    end
  end
  return found
end
