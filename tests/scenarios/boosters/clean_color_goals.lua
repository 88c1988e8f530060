-- The bricks that the ghosts take count toward the goals, as a cleared row's do: at the show's end, before the
-- board settles, their goal items are on their way.

Drive.set_rank(3)
Drive.start_game()
Drive.seconds(3)
if Drive.settle().tutorial then
  Drive.slide(1, 0, 1)
  Drive.seconds(8)
end

local function fewer(before, after)
  for goal, left in pairs(after) do
    if before[goal] and left < before[goal] then return true end
  end
  return false
end

local sent
for _ = 1, 30 do
  local board = Drive.settle()
  if board.over then break end
  Drive.seconds(2) -- Items of the move before land.
  BoosterManager.CleanColorItemCount(1)
  Drive.events()
  local before = Drive.board().to_send
  if BoosterManager.ClickToCleanColors() == 0 then
    Drive.await_event("ZAMBRO_BOOST_ITEM_COUNT", 6)
    sent = fewer(before, Drive.board().to_send)
    if sent then break end
  end
  Drive.settle()
  Drive.play()
end
assert(sent, "no brick that a ghost took sent a goal item")
-- And they land: the slots show what is left.
Drive.seconds(3)
local board = Drive.settle()
expect.same(board.goals, board.to_send)
expect.no_errors()
