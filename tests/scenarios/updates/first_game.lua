-- options: --mode updater
-- On a fresh data folder the update screen leads to the game, and stays for some frames over its first scene. A
-- new player goes by touch through the tutorial, plays a game to its end, and goes home.
Drive.start_game()
expect.same(Drive.board().tutorial, false)
repeat until Drive.play(Drive.worst_move).over
Drive.await_event("ZAMBRO_PUZZLE_REVIVAL")
Drive.click("GiveUp")
Drive.await_event("ZAMBRO_GOTO_GAMEOVER")
Drive.click("GameOver/Sheet/Home")
Drive.await(function() return Drive.page() == 1 end)
expect.no_errors()
