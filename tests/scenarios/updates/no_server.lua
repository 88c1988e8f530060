-- options: --mode updater
-- When no server answers, the update screen goes on to the game, which starts as it was shipped.
expect.differs(Drive.find("Motto"), nil)
expect.no_errors()
