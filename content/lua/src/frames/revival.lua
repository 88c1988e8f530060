function OnLoad(self)
  function self.on_open(score)
    self.u_score.text = score
    LevelManager.GoalForRevival(self.u_goals)
  end

  function self.on_back()
    UI.close("Revival")
    LevelManager.ShowGameOverFull()
  end

  UI.on_click(self, "Sheet/GiveUp", self.on_back)
  UI.on_click(self, "Sheet/Revive", function()
    UI.close("Revival")
    Sound.start_music()
    LevelManager.RevivalAndContinue()
  end)
end
