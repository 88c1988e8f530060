-- The gems of the goals whose last items were flying as the app went away were kept, once, and the game comes
-- back with a new goal set. Then a new game's last goal items fly as the board is left by Home, and then the
-- app goes while a bonus brick's gems fly to the counter.
local left = Drive.recall()
expect.same(Save.gems(), left.gems + left.bonus)
Drive.open_board()
local goals = 0
for goal, to_send in pairs(Drive.settle().to_send) do
  assert(to_send > 0, "the game came back with its goal reached: " .. goal)
  goals = goals + 1
end
assert(goals > 0, "the game came back without goals")
expect.same(Save.gems(), left.gems + left.bonus)

Drive.leave_board()
LocalSave.ClearGameInProgress()
Drive.start_game()
local bonus = Drive.send_last_goal_items()
local gems = Save.gems()
Drive.leave_board()
expect.same(Save.gems(), gems + bonus)
Drive.seconds(2)
expect.same(Save.gems(), gems + bonus)

local function bonus_bricks(board)
  local ids = {}
  for id, kind in pairs(board.types) do
    if kind == "Bonus" then ids[id] = true end
  end
  return ids
end

-- Plays until a move clears a bonus brick, and returns while its gems fly.
local function clear_bonus_brick()
  for _ = 1, 80 do
    local had = bonus_bricks(Drive.settle())
    Drive.slide(Drive.best_move())
    repeat
      local board = Drive.board()
      local still = bonus_bricks(board)
      for id in pairs(had) do
        if not still[id] then return end
      end
      Drive.frames(1)
    until board.idle or board.over
  end
  error("no move cleared a bonus brick")
end

Drive.open_board()
clear_bonus_brick()
Drive.remember({ gems = Save.gems() })
expect.no_errors()
