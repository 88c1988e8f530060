-- Started again, the player has the gems that were in flight, and the bubble that gave them is gone: the gem is
-- neither lost nor there to collect twice.
local last = Drive.recall()
Drive.open_lobby()
expect.same(Save.gems(), last.gems)
expect.same(Tribes.progress(110)[tostring(last.building)], 1)
expect.no_errors()
