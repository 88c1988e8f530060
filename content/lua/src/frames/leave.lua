-- Asks before the game closes. Only a game that the player left half-way is waiting for the next start.

function OnLoad(self)
  function self.on_open()
    self.u_note.text = Text.get(Save.has_game_waiting() and "text_ui.LeaveNote" or "text_ui.LeaveNoteIdle")
  end
  local function stay() UI.close("Leave") end
  UI.on_click(self, "Sheet/Close", stay)
  UI.on_click(self, "Sheet/Stay", stay)
  UI.on_click(self, "Sheet/Quit", function() Engine.Application.Quit() end)
end
