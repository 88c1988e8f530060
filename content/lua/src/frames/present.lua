-- The day's first present, which a rewarded video pays for. One that is not claimed here waits on the board's
-- panel for a while.

OnEvent = UI.dispatch

function OnLoad(self)
  local function claim()
    if not UI.is_open("Present") then return end
    UI.close("Present")
    uGUI.Board.claim_present()
  end

  local refresh = Ads.button(self, "Sheet/Offer/Claim", claim,
    { label = "Sheet/Offer/TEXT", text_id = "text_app.PresentAdClaimText" })

  function self.on_open()
    ScoreManager.PresentAdPopupPrepare(self.u_offer)
    refresh()
  end

  function self.on_back()
    UI.close("Present")
    ScoreManager.PopPresentAdFromPopupToPresentPanel()
  end

  UI.on_click(self, "Sheet/Close", self.on_back)
end
