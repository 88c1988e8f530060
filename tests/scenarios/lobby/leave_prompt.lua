-- The back key asks before the game closes, and promises a waiting game only while there is one: a game left
-- half-way, until it ends.
local WAITING, IDLE = Text.get("text_ui.LeaveNote"), Text.get("text_ui.LeaveNoteIdle")

local function prompt()
  Drive.key("back")
  Drive.await(function() return UI.is_open("Leave") end, 2)
  local note = uGUI.Leave.u_note.text
  Drive.click("Sheet/Stay")
  Drive.await(function() return not UI.is_open("Leave") end, 2)
  return note
end

Drive.seconds(1)
expect.same(prompt(), IDLE) -- on the title
Drive.open_lobby()
expect.same(prompt(), IDLE)

Drive.start_game()
Drive.play()
Drive.settle()
Drive.leave_board()
Drive.open_lobby()
expect.same(prompt(), WAITING)

-- The same game again, lost.
Drive.open_board()
Drive.settle()
while not Drive.board().over do Drive.play(Drive.worst_move) end
Drive.click("GiveUp", 10)
Drive.await_event("ZAMBRO_GOTO_GAMEOVER", 10)
Drive.click("Sheet/Home", 10)
Drive.open_lobby()
expect.same(prompt(), IDLE)
expect.no_errors()
