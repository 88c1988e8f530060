-- The lucky wheel: a free spin a day, and one more for a video after each free one. The host turns the wheel and
-- draws the prize; this grants it.

local SECONDS_A_DAY = 24 * 60 * 60

OnEvent = UI.dispatch

local function today() return math.floor(os.time() / SECONDS_A_DAY) end

local function has_free_spin() return Save.data().SpinDay ~= today() end

local function grant(prize, count)
  if prize == "Coin" then
    Save.add_gems(count)
  else
    Save.add_boosters(prize, count)
  end
end

function OnLoad(self)
  local popup = self.gameObject
  local function close() UI.close("LuckySpin") end

  function self.on_open()
    LuckySpinPopup.ClickEnterPopup(popup)
    -- Without a free spin, the wheel waits for a video.
    if not has_free_spin() then LuckySpinPopup.SetSpinOneMore(popup) end
  end

  -- A prize that has been drawn is handed over before the wheel closes. The back key does what the close button
  -- does, and nothing while the wheel hides the button, as it does until the wheel has come to rest.
  local close_button = UI.find(self, "Sheet/Close")
  self.on_back = function()
    if close_button.GO_active then LuckySpinPopup.ClickClosePopup(popup) end
  end

  UI.on_click(self, "Sheet/Stop", function()
    if has_free_spin() then
      Save.data().SpinDay = today()
      Save.write()
    end
    LuckySpinPopup.ClickStop(popup)
  end)
  UI.on_click(self, "Sheet/Claim", function() LuckySpinPopup.ClickClaim(popup) end)
  UI.on_click(self, "Sheet/Close", self.on_back)
  Ads.button(self, "Sheet/Watch", function() LuckySpinPopup.ClickLuckySpinState(popup, true) end,
    { label = "Sheet/Watch/Body/Text", text_id = "text_ui.SpinAgain" })

  UI.on_event(self, "ZAMBRO_LUCKYSPIN_REWARD", grant)
  UI.on_event(self, "ZAMBRO_LUCKYSPIN_GAINITEM", function() Sound.play(Sound.REWARD) end)
  UI.on_event(self, "ZAMBRO_LUCKYSPIN_ONEMORE", function() LuckySpinPopup.SetSpinOneMore(popup) end)
  UI.on_event(self, "ZAMBRO_LUCKYSPIN_CLOSE", close)
end
