-- Each booster is used by a click, changes the board as it should, and is spent when its show ends.

local function bricks()
  local board, found = Drive.board(), { count = 0, long = 0, cells = 0 }
  for id, kind in pairs(board.types) do
    local length = (id - 1) % 4 + 1
    found.count, found.cells = found.count + 1, found.cells + length
    if length > 1 and kind == "Normal" then found.long = found.long + 1 end
  end
  return found
end

-- Returns the bricks as they are in the frame in which the show ends, and the sounds of the show.
local function use(button, booster, milliseconds, left)
  Drive.settle()
  Drive.events()
  Drive.click(button)
  expect.same({ Drive.await_event("ZAMBRO_BRICK_CRASHING", 1) }, { milliseconds })
  local began = Engine.Time.time
  expect.same({ Drive.await_event("ZAMBRO_BOOST_ITEM_COUNT", 60) }, { booster, left })
  expect.near(Engine.Time.time - began, milliseconds / 1000, 0.1)
  return bricks(), " " .. table.concat(Drive.sounds(), " ") .. " "
end

local function fill()
  for _ = 1, 3 do Drive.play(Drive.worst_move) end
  Drive.seconds(1.1) -- The dominant colour is found once a second.
  Drive.sounds()
  return bricks()
end

Drive.set_rank(3)
Drive.start_game()

local before = fill()
local after, sounds = use("WrenchBooster", "WrenchBoard", (2 + before.long) * 1000, 0)
expect.same(after.cells, before.cells)
assert(after.count >= before.count + before.long)
expect.contains(sounds, " 703 ")
expect.same(select(2, sounds:gsub("704", "")), before.long)
Drive.settle()
expect.sound_board()
expect.same(BoosterManager.ClickToUseSmasher(), -2)

before = fill()
local score = Drive.board().score
after, sounds = use("CleanColorBooster", "CleanColor", 4000, 0)
assert(after.count < before.count)
expect.same(Drive.board().score, score)
expect.contains(sounds, " 702 ")
Drive.settle()
expect.sound_board()

before = fill()
after, sounds = use("ElectricBooster", "BlowingBrick", 3400, 1)
assert(after.count < before.count)
expect.contains(sounds, " 701 ")
Drive.settle()
expect.sound_board()
expect.no_errors()
Drive.kill()
