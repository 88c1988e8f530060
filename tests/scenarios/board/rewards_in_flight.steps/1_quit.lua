-- options: --seed 3
-- What flies to the player when the board is left, or when the app goes, is the player's all the same. Here the
-- app goes while the items that reach the goals still fly: they never land, and the goals' gems are given all
-- the same.
Drive.start_game()
local bonus = Drive.send_last_goal_items()
Drive.remember({ gems = Save.gems(), bonus = bonus })
expect.no_errors()
