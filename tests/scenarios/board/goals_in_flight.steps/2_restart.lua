-- The gems of the goals whose last items were flying as the app went away were kept.
local left = Drive.recall()
expect.same(Save.gems(), left.gems + left.bonus)
Drive.open_board()
expect.same(Save.gems(), left.gems + left.bonus)
expect.no_errors()
