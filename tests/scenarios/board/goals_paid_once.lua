-- options: --seed 1
-- The first goal's last item lands while the other goal's last items still fly, which announces the goals
-- reached and gives their gems. The board is left before those items land: the gems are not given again.
-- Plays until an arrival announces the goals while others still fly, and returns then; false when the game ends.
local function play_until_announced_in_flight()
  for _ = 1, 80 do
    if Drive.settle().over then return false end
    Drive.slide(Drive.best_move())
    local board
    repeat
      board = Drive.board()
      for _, event in ipairs(Drive.events()) do
        if event[1] == "ZAMBRO_GOAL_COMPLETE" and Drive.last_goal_items_fly(board) then
          return true
        end
      end
      Drive.frames(1)
    until board.idle or board.over
  end
  return false
end

Drive.start_game()
for _ = 1, 12 do
  if play_until_announced_in_flight() then
    local gems = Save.gems()
    uGUI.SendNGUIEvent("BOARD_LEAVE") -- Home, in this very frame
    Drive.await(function() return not Drive.board() end, 30)
    Drive.seconds(3)
    expect.same(Save.gems(), gems)
    expect.no_errors()
    return
  end
  uGUI.Board.restart()
  Drive.seconds(1)
end
error("no arrival announced the goals while other items still flew")
