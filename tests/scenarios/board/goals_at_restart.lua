-- options: --seed 4
-- The game is started again from Pause while the goals' last items still fly: their gems are given once, and
-- the new game keeps the goals it was dealt.
Drive.start_game()
local bonus = Drive.send_last_goal_items()
local gems = Save.gems()
Drive.click("Pause", 30)
Drive.await(function() return UI.is_open("Pause") end, 30)
Drive.click("Restart", 30)
Drive.await(function()
  local board = Drive.board()
  return board and board.loaded
end, 30)
local dealt = LevelManager.GetCollectIdForGoal()
Drive.seconds(3)
expect.same(Save.gems(), gems + bonus)
expect.same(LevelManager.GetCollectIdForGoal(), dealt)
expect.no_errors()
