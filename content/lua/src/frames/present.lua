-- The day's first present. One that is not claimed here waits on the board's panel for a while.

function OnLoad(self)
  function self.on_open() ScoreManager.PresentAdPopupPrepare(self.u_offer) end

  function self.on_back()
    UI.close("Present")
    ScoreManager.PopPresentAdFromPopupToPresentPanel()
  end

  UI.on_click(self, "Sheet/Close", self.on_back)
  UI.on_click(self, "Sheet/Offer/Claim", function()
    UI.close("Present")
    uGUI.Board.claim_present()
  end)
end
