-- options: --seed 7
-- options: --seed 7 --locale zh_CN
-- The banner that crosses the board when a game ends says something, in every language: it shows a message up
-- to its first "!", so a message whose marks are all full-width would leave it empty.
Drive.open_board()
Drive.await_event("ZAMBRO_START_TUTORIAL")
Drive.settle()
Drive.slide(1, 0, 1)
Drive.await_event("TUTORIAL_CURTAIN_COMPLETE")
Drive.seconds(3)
repeat until Drive.play(Drive.worst_move).over
Drive.await_event("ZAMBRO_PUZZLE_REVIVAL")
Drive.click("GiveUp")
local function banner_text()
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find("Notes/GameOver/", 1, true) and widget.text then return widget.text end
  end
end
local text = Drive.await(banner_text, 3)
local message = Drive.await_event("ZAMBRO_GOTO_GAMEOVER")
expect.same(text:sub(-1), "!")
expect.differs(text, "!")
local whole = Text.get("text_app." .. message)
expect.same(whole:sub(1, #text), text)
expect.no_errors()
