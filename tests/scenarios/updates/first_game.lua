-- options: --mode updater
-- On a fresh data folder the update screen leads to the game, and stays for some frames over its first scene. A
-- new player goes by touch through the tutorial, plays a short game to its end, and goes home.
Drive.start_game()
expect.same(Drive.board().tutorial, false)
repeat until Drive.play(Drive.worst_move).over
Drive.await_event("ZAMBRO_PUZZLE_REVIVAL")
Drive.click("GiveUp")
Drive.await_event("ZAMBRO_GOTO_GAMEOVER")
-- So short a game earns no experience, and its end says nothing of it.
Drive.seconds(1)
expect.same(RankManager.GainXPIncreament(), 0)
expect.same(Drive.find("GameOver/Sheet/Gain"):GO_GetFontString().text, "")
Drive.click("GameOver/Sheet/Home")
Drive.await(function() return Drive.page() == 1 end)
expect.no_errors()
