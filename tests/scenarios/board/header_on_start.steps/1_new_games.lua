-- options: --seed 7
-- After a game that went past level 1, the header of the next shows level 1 and an empty bar in every frame from
-- the tap that starts it, by "Play again" and by the stage's Play after Home; a game left on the way and taken up
-- again shows its own level and score throughout, with nothing counting up, here and after the app has started
-- again (the next step).
local function past_level_1()
  repeat
    Drive.play()
  until Drive.board().level > 1
end

local function lose()
  repeat
  until Drive.play(Drive.worst_move).over
  Drive.await_event("ZAMBRO_PUZZLE_REVIVAL")
  Drive.click("GiveUp")
  Drive.await(function() return UI.is_open("GameOver") end, 10)
end

Drive.start_game()
past_level_1()
lose()
Drive.expect_header_from(function() Drive.click("PlayAgain") end, { level = 1, bar = 0 })

Drive.seconds(2)
past_level_1()
lose()
Drive.click("Home")
Drive.await(function() return Drive.page() == 1 end)
Drive.expect_header_from(function() Drive.click("StartGame") end, { level = 1, bar = 0 })

Drive.seconds(2)
past_level_1()
local left = Drive.settle()
Drive.leave_board()
Drive.expect_header_from(function() Drive.click("StartGame") end, { level = left.level, score = left.score })
left = Drive.settle()
Drive.remember({ level = left.level, score = left.score })
expect.no_errors()
Drive.kill()
