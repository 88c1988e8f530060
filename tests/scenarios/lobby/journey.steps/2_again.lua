-- options: --size 1080x2340
-- After a restart the lobby comes back in Chinese, with the gems of the last run, and leads to a game.
Drive.open_lobby()
expect.same(Save.gems(), Drive.recall().gems)
expect.same(Drive.find("StartGame/Text"):GO_GetFontString().text, "开始")
Drive.start_game()
expect.no_errors()
