-- The calls of `Drive` that play the board, all by touch.

local PATIENCE = 30

function Drive.slide(row, column, cells)
  local x, y = Drive.cell_point(row, column)
  local end_x = Drive.cell_point(row, column + cells)
  Drive.press(x, y)
  Drive.frames(2) -- The frame after the press only starts the drag.
  for _, share in ipairs({ 0.5, 1 }) do
    Drive.move(x + (end_x - x) * share, y)
    Drive.frames()
  end
  Drive.release()
  Drive.frames()
end

local function has_present_brick(board)
  for _, kind in pairs(board.types) do
    if kind == "Present" then return true end
  end
end

-- Plays on, once a present can come, until the game has drawn one and its brick has been cleared. The brick can
-- rise with a row and clear in the same chain, between two looks at the board. Returns the board.
function Drive.clear_present()
  assert(not Drive.board().present, "a present is waiting already")
  local board
  repeat
    board = Drive.play()
    assert(not board.over, "the game was lost before a present was cleared")
  until board.present and not has_present_brick(board)
  return board
end

-- Returns the board, once it takes a touch or the game is lost.
function Drive.settle()
  return Drive.await(function()
    local board = Drive.board()
    return board and (board.idle or board.over) and board
  end, PATIENCE)
end

-- Makes the move that `choose` returns, and lets the board settle.
function Drive.play(choose)
  Drive.slide((choose or Drive.best_move)())
  return Drive.settle()
end

local COLUMNS = 8

local function height(board)
  local rows = 0
  for cell, id in ipairs(board.cells) do
    if id ~= 0 then rows = math.max(rows, math.floor((cell - 1) / COLUMNS) + 1) end
  end
  return rows
end

-- Plays badly until the bricks stand that many rows high, and returns the board.
function Drive.fill_board(rows)
  local board = Drive.settle()
  while height(board) < rows do
    assert(not board.over and Drive.worst_move(), "the board ended before it was full")
    board = Drive.play(Drive.worst_move)
  end
  return board
end

-- Plays the best moves until the goals are reached, with a moment after each for their show.
function Drive.reach_goals()
  local function were_reached()
    for _, event in ipairs(Drive.events()) do
      if event[1] == "ZAMBRO_GOAL_COMPLETE" then return true end
    end
  end
  repeat
    assert(not Drive.play().over, "the game ended before its goals were reached")
    Drive.seconds(1.2)
  until were_reached()
end

-- Plays until the game has drawn a present of gems and its brick has been cleared, and claims it in its pop-up
-- by a video watched to the end. Its gems then fly to the counter.
function Drive.claim_present_gems()
  local BETWEEN_PRESENTS = 121
  Drive.load_ad()
  while Drive.board().score <= 100 do Drive.play() end
  Drive.skip(BETWEEN_PRESENTS)
  expect.same(Drive.clear_present().present, "gems")
  Drive.await_event("ZAMBRO_PRESENT_POPUP", 3)
  Drive.seconds(1)
  Drive.click("Claim")
  Drive.watch_ad(true)
end

-- Whether the goals' last items have been sent and some of them still fly: nothing is left to send, and a slot
-- still waits for an item.
function Drive.last_goal_items_fly(board)
  local function any_left(counts)
    for _, count in pairs(counts) do
      if count > 0 then return true end
    end
    return false
  end
  return not any_left(board.to_send) and any_left(board.goals)
end

-- Plays the best moves until one sends the goals' last items, and returns while they still fly, with the gems
-- that the goals give.
function Drive.send_last_goal_items()
  for _ = 1, 60 do
    assert(not Drive.settle().over, "the game ended before its goals were reached")
    Drive.slide(Drive.best_move())
    repeat
      local board = Drive.board()
      if Drive.last_goal_items_fly(board) then
        return lua_mb.Get("collect_list")[LevelManager.GetCollectIdForGoal()].BonusGem
      end
      Drive.frames(1)
    until board.idle or board.over
  end
  error("no move sent the goals' last items")
end

-- The widget of a floating amount ("+" and a number) that the board shows now, if any.
function Drive.floating_amount()
  for _, widget in ipairs(Drive.widgets()) do
    local text = widget.path:find("Texts/Points/RisingPointText", 1, true) and widget.text
    if text and text:match("^%+%d+$") then return widget end
  end
end

-- What the header above the board draws: the `level` and score factor (`multiplier`) as their texts, the share
-- of its bar that is filled (`bar`), and the `score` on the character's plate; nil while it draws no level.
function Drive.header()
  local shown = { bar = 0 }
  for _, widget in ipairs(Drive.widgets()) do
    local path = "/" .. widget.path
    local function is(tail) return Drive.ends_with(path, tail) end
    if is("/Header/STATUS/TEXT") then
      shown.level = widget.text
    elseif is("/Header/MULTI/TEXT") then
      shown.multiplier = widget.text
    elseif is("/Header/Bar/Fill") and widget.drawing then
      shown.bar = (widget.drawing.right - widget.drawing.left) / (widget.rect.right - widget.rect.left)
    elseif is("/MonsterTitle/TEXT") then
      shown.score = widget.text
    end
  end
  return shown.level and shown
end

-- Runs `tap()`, then checks the header in every frame until half a second after the level has loaded: it shows
-- `expected.level` and its factor and, if given, that share of its bar filled (`expected.bar`) and that score on
-- the character's plate (`expected.score`). It must be drawn
-- before the level has loaded, too, in the frames that a level takes to load.
function Drive.expect_header_from(tap, expected)
  tap()
  local wanted = {
    level = tostring(expected.level),
    multiplier = "x" .. expected.level,
    bar = expected.bar,
    score = expected.score,
  }
  local drawn_early, loaded_at = false, nil
  for frame = 1, PATIENCE * 60 do
    local shown = Drive.header()
    if shown then
      local got = {
        level = shown.level,
        multiplier = shown.multiplier,
        bar = expected.bar and shown.bar,
        score = expected.score and tonumber((shown.score:gsub(",", ""))),
      }
      expect.same({ frame = frame, header = got }, { frame = frame, header = wanted })
      drawn_early = drawn_early or not loaded_at
    end
    local board = Drive.board()
    loaded_at = loaded_at or (board and board.loaded and frame)
    if loaded_at and frame >= loaded_at + 30 then
      assert(drawn_early, "the header is drawn only once the level has loaded")
      return
    end
    Drive.frames()
  end
  error("the level does not load")
end

-- From the title, through the lobby's play button.
function Drive.open_board()
  Drive.open_lobby()
  Drive.click("StartGame", PATIENCE)
  Drive.await(function()
    local board = Drive.board()
    return board and board.loaded
  end, PATIENCE)
end

-- By Pause and Home. Returns the board as the pause stopped it.
function Drive.leave_board()
  Drive.click("Pause", PATIENCE)
  Drive.await(function() return UI.is_open("Pause") end, PATIENCE)
  local left = Drive.board()
  Drive.click("Home", PATIENCE)
  Drive.await(function() return not Drive.board() end, PATIENCE)
  return left
end

-- Whether a touch on that cell goes to the board: it reaches nothing, or what lies within the board's frame, and
-- not what covers the board, such as the update screen, which stays for some frames after the first scene.
local function takes_touch(row, column)
  local reached = Drive.reaches(Drive.cell_point(row, column))
  return reached == nil or ("/" .. reached .. "/"):find("/Board/", 1, true) ~= nil
end

-- Returns the board, once it takes a touch there.
local function settle_for_touch(row, column)
  local board = Drive.settle()
  Drive.await(function() return takes_touch(row, column) end, PATIENCE)
  return board
end

function Drive.start_game()
  Drive.open_board()
  if settle_for_touch(1, 0).tutorial then
    Drive.slide(1, 0, 1)
    Drive.await(function() return not Drive.board().tutorial end, PATIENCE)
    Drive.seconds(3) -- The curtain opens.
  end
  return settle_for_touch(0, 0)
end

-- Replaces the levels with a tutorial of these rows, the top one first, whose target is out of reach.
function Drive.use_rows(rows)
  local lines = {}
  for i, row in ipairs(rows) do
    lines[i] = ('<BrickLine IndexValues="%s"/>'):format(row)
  end
  Drive.use_levels(([[
    <Levels><LevelListItem LevelNo="1" TutorialLevel="1" TargetLevelUpScore="1000000">
      <BrickList>
        <Brick BrickType="Empty" BrickLength="1" Probability="40"/>
        <Brick BrickType="Normal" BrickLength="2" Probability="30"/>
        <Brick BrickType="Normal" BrickLength="3" Probability="30"/>
      </BrickList>
      <BrickSetup>%s</BrickSetup>
    </LevelListItem></Levels>]]):format(table.concat(lines)))
end

local function memory_path()
  return Venrik.CONST.dataPath .. "scenario_memory.json"
end

function Drive.remember(value)
  local file = assert(io.open(memory_path(), "w"))
  file:write(require("cjson").encode(value))
  file:close()
end

function Drive.recall()
  local file = assert(io.open(memory_path()))
  local text = file:read("*a")
  file:close()
  return require("cjson").decode(text)
end

function expect.sound_board()
  local flaw = Drive.board_flaw()
  if flaw then error(flaw, 2) end
end

-- A game left while it settled comes back as its frame steps would have left it: at rest from its first frame,
-- so that letting it settle changes nothing, and with no less score than it was left with. Returns the board.
function expect.settled_from_the_start(left)
  local first = Drive.board()
  local settled = Drive.settle()
  expect.same({ cells = settled.cells, score = settled.score }, { cells = first.cells, score = first.score })
  assert(first.score >= left.score, "the score fell back")
  expect.sound_board()
  return settled
end
