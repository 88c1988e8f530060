-- The next start has the gems, and the daily gift is not given again.
local kept = Drive.recall().gems
expect.same(Save.gems(), kept)
Drive.open_lobby()
Drive.click("BONUS")
Drive.seconds(3)
expect.same(Save.gems(), kept)
expect.no_errors()
