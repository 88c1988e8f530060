-- A booster's blast that sends goal items and makes no brick is kept, though no move follows it.
local function newest_id(board)
  local newest = 0
  for id in pairs(board.types) do
    newest = math.max(newest, id)
  end
  return newest
end

-- Whether an item of a goal that is still open was sent.
local function goal_item_sent(before, after)
  for goal, left in pairs(after) do
    if left > 0 and before[goal] and left < before[goal] then return true end
  end
  return false
end

Drive.open_board()
local board = Drive.settle()
local sent
for _ = 1, 40 do
  BoosterManager.BlowingItemCount(1)
  Drive.events()
  expect.same(BoosterManager.ClickToUseElectric(), 0)
  Drive.await_event("ZAMBRO_BOOST_ITEM_COUNT", 10)
  Drive.settle()
  Drive.seconds(3) -- The goal items fly to their slots.
  local after = Drive.settle()
  sent = goal_item_sent(board.goals, after.goals) and newest_id(after) <= newest_id(board)
  board = after
  if sent or board.over then break end
end
assert(sent, "no blast sent a goal item without making a brick")

local kept = { cells = board.cells, score = board.score, goals = board.goals }
Drive.leave_board()
Drive.open_board()
board = Drive.settle()
expect.same({ cells = board.cells, score = board.score, goals = board.goals }, kept)
Drive.remember(kept)
expect.no_errors()
Drive.kill()
