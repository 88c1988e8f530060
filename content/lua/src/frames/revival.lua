-- The offer of another go at a lost game, which a rewarded video pays for.

OnEvent = UI.dispatch

function OnLoad(self)
  local function revive()
    if not UI.is_open("Revival") then return end
    UI.close("Revival")
    Sound.start_music()
    LevelManager.RevivalAndContinue()
  end

  local refresh = Ads.button(self, "Sheet/Revive", revive,
    { label = "Sheet/Revive/Body/Text", text_id = "text_ui.Revive" })

  -- The goals' pictures are drawn apart from the pop-up's widgets and do not fade in with them: they come once the
  -- pop-up has sprung open, its body drawn whole, where they stood alone for a frame and then over a half-drawn body.
  function self.on_open(score)
    self.u_score.text = score
    LevelManager.GoalForRevival(self.u_goals)
    self.u_goals.GO_active = false
    refresh()
  end

  function self.on_opened() self.u_goals.GO_active = true end

  function self.on_back()
    UI.close("Revival")
    LevelManager.ShowGameOverFull()
  end

  UI.on_click(self, "Sheet/GiveUp", self.on_back)
end
