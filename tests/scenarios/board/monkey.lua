-- options: --seed 11
-- A monkey plays the game by touch, with its own seeded chance: good, bad and illegal moves, boosters, pauses,
-- skins, revivals, restarts, trips to the lobby, scene changes, and stray touches at any moment, mid-show too.
-- Whenever it lets the game settle, the game must come to wait for the player within a bounded time, the board
-- must be sound, and nothing may have been logged.
--
-- MONKEY_ACTIONS sets how many actions it takes. MONKEY_CENSUS=N writes, every N actions, what the game holds to
-- the standard error, as one line of numbers; see docs/testing.md.
local ACTIONS = tonumber(os.getenv("MONKEY_ACTIONS")) or 400
local CENSUS_EVERY = tonumber(os.getenv("MONKEY_CENSUS"))
local PATIENCE = 60 -- game seconds in which a shown screen must come to take a touch
local MOST_UNSETTLED = 12 -- actions in a row without a settle
local STOCKS = {
  ElectricBooster = "BlowingItemCount",
  CleanColorBooster = "CleanColorItemCount",
  WrenchBooster = "WrenchBoardItemCount",
}
local BOOSTERS = { "ElectricBooster", "CleanColorBooster", "WrenchBooster" }

-- Park and Miller's generator: exact in doubles, and apart from the game's own chance.
local MODULUS, MULTIPLIER = 2147483647, 16807
local state = Drive.seed() % (MODULUS - 1) + 1

-- A whole number from 1 to `count`, or without it a share from 0 to 1.
local function random(count)
  state = state * MULTIPLIER % MODULUS
  return count and state % count + 1 or state / MODULUS
end

local function chance(share) return random() < share end

-- The last actions, for the message of a failure.
local done = {}
local function note(name)
  done[#done + 1] = name
  if #done > 12 then table.remove(done, 1) end
end

-- The frame of the topmost pop-up that shows, by its name. Any pop-up waits for the player, and every one has
-- the back key as a way out.
local function top_popup()
  local top, top_level
  for name, frame in pairs(uGUI) do
    local component = type(frame) == "table" and frame.Component
    if component and Venrik.Check(component) and component:IsShown()
        and component:GetFrameStrata() == "DIALOG" then
      local level = component:GetFrameLevel()
      if not top or level > top_level or level == top_level and name > top then top, top_level = name, level end
    end
  end
  return top
end

local function screen()
  local popup = top_popup()
  if popup then return popup end
  if Drive.board() then return "board" end
  if Drive.page() then return "lobby" end
  return Drive.find("Title/Play") and "title" or "elsewhere"
end

-- Taps the object, perhaps the one of that name within another, if it shows and nothing covers it.
local function tap(name, within)
  local x, y = Drive.aim(name, within)
  if x then Drive.tap(x, y) end
  return x ~= nil
end

-- A finger anywhere, held for a few frames and perhaps dragged.
local function stray_touch()
  local width, height = Engine.Screen.width, Engine.Screen.height
  Drive.press(random() * width, random() * height)
  Drive.frames(random(3))
  if chance(0.4) then
    Drive.move(random() * width, random() * height)
    Drive.frames()
  end
  Drive.release()
  Drive.frames()
end

local function wait() Drive.frames(random(90)) end

-- The activity's part: a requested video comes, sooner or later; one that shows is watched or closed early. The
-- other calls are dropped, so that they do not pile up.
local function answer_ads()
  if Drive.has_native_call("AdmobShowReward") then
    Drive.watch_ad(chance(0.7))
  elseif Drive.has_native_call("AdmobRequestReward") then
    if chance(0.5) then Drive.load_ad() end
  else
    Drive.native_calls()
  end
end

local function slide(move)
  if move[1] then Drive.slide(unpack(move)) end
end

local function slide_any()
  local moves = Drive.moves()
  if #moves > 0 then slide(moves[random(#moves)]) end
end

-- From any cell, by any distance, or across the rows: mostly moves that the board refuses.
local function drag_wrongly()
  local row, column = random(10) - 1, random(8) - 1
  local how = random(3)
  if how == 1 then
    Drive.slide(row, column, chance(0.5) and -9 or 9)
  elseif how == 2 then
    Drive.slide(row, column, random(7) - 4)
  else
    local x, y = Drive.cell_point(row, column)
    Drive.press(x, y)
    Drive.frames(2)
    Drive.move(x + random(41) - 21, y + (chance(0.5) and -1 or 1) * random(300))
    Drive.frames()
    Drive.release()
    Drive.frames()
  end
end

local function use_booster()
  local name = BOOSTERS[random(#BOOSTERS)]
  if chance(0.8) then BoosterManager[STOCKS[name]](random(2)) end
  tap(name)
end

local function pause_directly()
  LevelManager.PauseGame(true)
  Drive.frames(random(60))
  LevelManager.PauseGame(false)
end

local function change_scene()
  Venrik.LoadScene("title", false)
  Drive.await_scene()
end

-- The play button, or first the stage page's button, should the lobby show another page.
local function play_from_lobby()
  if Drive.page() ~= 1 then return tap("Button_1") or Drive.frames(10) end
  return tap("StartGame") or Drive.frames(10)
end

-- What the monkey may do on each screen, with the weight of each choice.
local choices = {
  board = {
    { 12, "slide", slide_any },
    { 6, "best move", function() slide({ Drive.best_move() }) end },
    { 10, "worst move", function() slide({ Drive.worst_move() }) end },
    { 6, "illegal drag", drag_wrongly },
    { 8, "stray touch", stray_touch },
    { 4, "booster", use_booster },
    { 3, "pause", function() return chance(0.5) and tap("Pause") or Drive.key("back") end },
    { 1, "pause directly", pause_directly },
    { 1, "skin directly", function() LevelManager.SwitchSkin() end },
    { 1, "restart directly", LevelManager.RestartGame },
    { 1, "scene change", change_scene },
    { 4, "wait", wait },
  },
  Pause = {
    { 4, "resume", function() return tap("Resume") end },
    { 2, "close pause", function() return tap("Pause/Sheet/Close") end },
    { 2, "back key", function() Drive.key("back") end },
    { 3, "skin", function() return tap("Sheet/Skin") end },
    { 1, "restart", function() return tap("Restart") end },
    { 1, "home", function() return tap("Pause/Sheet/Home") end },
    { 3, "stray touch", stray_touch },
    { 1, "wait", wait },
  },
  Revival = {
    { 4, "revive", function() return tap("Revive") end },
    { 1, "give up", function() return tap("GiveUp") end },
    { 1, "back key", function() Drive.key("back") end },
    { 2, "stray touch", stray_touch },
    { 2, "wait", wait },
  },
  GameOver = {
    { 4, "play again", function() return tap("PlayAgain") end },
    { 1, "game over home", function() return tap("GameOver/Sheet/Home") end },
    { 2, "stray touch", stray_touch },
    { 1, "wait", wait },
  },
  Present = {
    { 2, "claim", function() return tap("Claim") end },
    { 2, "close present", function() return tap("Present/Sheet/Close") end },
    { 1, "back key", function() Drive.key("back") end },
    { 1, "stray touch", stray_touch },
  },
  -- Any other pop-up, whatever opened it, such as the settings that the title's gear opens: its close button
  -- wherever it lies in the frame, the back key, or a touch on what it shows.
  popup = {
    { 3, "close", function(where) return tap("Close", where) end },
    { 2, "back key", function() Drive.key("back") end },
    { 2, "stray touch", stray_touch },
    { 1, "wait", wait },
  },
  -- Only the way back to the board: the lobby's own screens have their own scenarios, and a stray touch there
  -- or on Leave could take a tab or quit, off the way back.
  lobby = {
    { 4, "play", play_from_lobby },
    { 1, "back key", function() Drive.key("back") end },
  },
  Leave = {
    { 2, "stay", function() return tap("Stay") end },
    { 1, "back key", function() Drive.key("back") end },
  },
  title = {
    { 3, "title", function() return tap("Title/Play") end },
    { 1, "stray touch", stray_touch },
  },
  -- A scene on its way, or a screen between two.
  elsewhere = {
    { 3, "elsewhere", function() Drive.frames() end },
    { 1, "stray touch", stray_touch },
  },
}

local function choose(list)
  local total = 0
  for _, choice in ipairs(list) do total = total + choice[1] end
  local left = random(total)
  for _, choice in ipairs(list) do
    left = left - choice[1]
    if left <= 0 then return choice end
  end
end

local function is_waiting_for_player(where)
  if where == "board" then return Drive.board().idle end
  -- Any page of the lobby waits, once the pager rests: on the stage page, once its play button takes a touch.
  if where == "lobby" then
    local page = Drive.page()
    return page ~= nil and (page ~= 1 or Drive.aim("StartGame"))
  end
  return where ~= "elsewhere"
end

-- Runs until the game waits for a touch, and checks it. A paused game is resumed first, as its board cannot
-- settle.
local function settle()
  if screen() == "Pause" then tap("Resume") end
  for _ = 1, PATIENCE * 60 do
    local where = screen()
    if is_waiting_for_player(where) then
      local flaw = where == "board" and Drive.board_flaw()
      if flaw then error(flaw, 0) end
      expect.no_errors()
      return where
    end
    Drive.frames()
  end
  error(("the game did not come to wait for the player within %d seconds"):format(PATIENCE), 0)
end

local function write_census(action)
  collectgarbage("collect")
  local census = Drive.census()
  io.stderr:write(("census %d: scene objects %d, engine objects %d, tweens %d, routines %d, references %d, " ..
    "Lua heap %d KiB, host heap %d KiB, resident %d KiB\n"):format(action, census.scene_objects,
    census.engine_objects, census.tweens, census.routines, census.references, collectgarbage("count"),
    census.heap_kib, census.resident_kib))
end

local action = 0

local function play()
  Drive.set_rank(8) -- Every booster, and the skins.
  Drive.start_game()
  local unsettled = 0
  for count = 1, ACTIONS do
    action = count
    local where = screen()
    local choice = choose(choices[where] or choices.popup)
    note(("%d %s: %s"):format(action, where, choice[2]))
    choice[3](where)
    answer_ads()
    unsettled = unsettled + 1
    if unsettled >= MOST_UNSETTLED or chance(0.25) then
      settle()
      unsettled = 0
    end
    if CENSUS_EVERY and action % CENSUS_EVERY == 0 then
      settle()
      write_census(action)
    end
  end
  settle()
end

-- The screen, and the board's state if there is one. The game that failed may fail these too.
local function describe_screen()
  local board = Drive.board()
  if not board then return screen() end
  return ("%s (idle %s, over %s, tutorial %s)"):format(screen(), tostring(board.idle), tostring(board.over),
    tostring(board.tutorial))
end

-- Whatever failed, the message names the screen, the last actions and a picture of the screen, in the folder
-- of MONKEY_PICTURES, or else of TMPDIR or /tmp.
local function fail(problem)
  local seen, where = pcall(describe_screen)
  local folder = os.getenv("MONKEY_PICTURES") or os.getenv("TMPDIR") or "/tmp"
  local picture = ("%s/monkey-%s-%d.png"):format(folder, tostring(Drive.seed()), action)
  local drawn, why = pcall(Drive.screenshot, picture)
  error(("%s\non screen: %s\nafter: %s\npicture: %s"):format(tostring(problem),
    seen and where or "unknown (" .. tostring(where) .. ")", table.concat(done, ", "),
    drawn and picture or "none (" .. tostring(why) .. ")"), 0)
end

-- The monkey plays in a coroutine of its own, whose yields pass on as frames, so that every failure reaches
-- `fail`: the game's, a check's and the monkey's own.
local monkey = coroutine.create(play)
while true do
  local running, problem = coroutine.resume(monkey)
  if not running then fail(debug.traceback(monkey, tostring(problem))) end
  if coroutine.status(monkey) == "dead" then break end
  coroutine.yield()
end
