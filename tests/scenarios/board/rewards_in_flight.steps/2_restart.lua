-- The gems of the goals whose last items were flying as the app went away were kept. Then the app goes while a
-- bonus brick's gems fly to the counter.
local left = Drive.recall()
expect.same(Save.gems(), left.gems + left.bonus)
Drive.open_board()
expect.same(Save.gems(), left.gems + left.bonus)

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

clear_bonus_brick()
Drive.remember({ gems = Save.gems() })
expect.no_errors()
