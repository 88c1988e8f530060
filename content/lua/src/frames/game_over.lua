OnEvent = UI.dispatch

-- Without a line of experience beside it, the rank's row moves this far to the right: its caption's box and its
-- ring then stand in the middle of the well.
local ROW_ALONE_X = 88

function OnLoad(self)
  function self.on_open(message, old_best)
    local score = LocalSave.GetCurrentScore()
    UI.find(self, "Sheet/Title"):GO_GetFontString().text = Text.get("text_app." .. message)
    self.u_score.text = Text.number(score)
    self.u_best.text = Text.get("text_ui.Best", Text.number(math.max(score, old_best)))
    -- A game too short to earn experience says nothing of it.
    local gain = RankManager.GainXPIncreament()
    self.u_gain.text = gain > 0 and Text.get("text_ui.Gain", gain) or ""
    local _, row_y = self.u_rank_row:GO_GetPosition()
    self.u_rank_row:GO_SetPosition(gain > 0 and 0 or ROW_ALONE_X, row_y)
    RankManager.RankCircleUpdate(self.u_rank)
  end

  function self.on_back() uGUI.SendNGUIEvent("BOARD_LEAVE") end

  UI.on_click(self, "Sheet/Home", self.on_back)
  UI.on_click(self, "Sheet/PlayAgain", function() uGUI.Board.restart() end)
  UI.on_event(self, "ZAMBRO_NEW_SKILL", function(rank)
    Sound.play(Sound.REWARD)
    self.u_gain.text = Text.get("text_ui.Skill" .. rank)
  end)
end
