-- options: --seed 3
-- What flies to the player when the board is left, or when the app goes, is the player's all the same. Here the
-- items that reach the goals still fly, and never land: the goals' gems are given once, by Home and as the app
-- goes away, and the game comes back with a new goal set.
Drive.start_game()
local bonus = Drive.send_last_goal_items()
local gems = Save.gems()
Drive.leave_board()
expect.same(Save.gems(), gems + bonus)
Drive.seconds(2)
expect.same(Save.gems(), gems + bonus)

Drive.open_board()
local goals = 0
for goal, to_send in pairs(Drive.settle().to_send) do
  assert(to_send > 0, "the game came back with its goal reached: " .. goal)
  goals = goals + 1
end
assert(goals > 0, "the game came back without goals")

-- The app goes away while the next goal set's last items fly.
bonus = Drive.send_last_goal_items()
Drive.remember({ gems = Save.gems(), bonus = bonus })
expect.no_errors()
