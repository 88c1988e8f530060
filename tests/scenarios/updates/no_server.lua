-- options: --mode updater
-- With no server answering, the update screen goes on to the game, which starts as it was shipped.
expect.contains(Drive.find("Play") and "Play" or "", "Play")
expect.no_errors()
