-- The lucky wheel: a free spin a day, and one more for a video after each free one. The host turns the wheel and
-- draws the prize; this grants it.
--
-- A spin that a video paid for is owed until its Stop: the save holds it as "SpinOwed", so that a wheel closed
-- between the video and Stop, or a game quit then, opens again ready for that spin instead of asking for another
-- video.

local SECONDS_A_DAY = 24 * 60 * 60

-- The host flies the gems of a prize to the wheel's top counter, one icon every 0.12 s, each 0.42 s on its way;
-- the last of its five lands this long after the prize is handed over, and the gem counter counts them then.
local GEMS_LANDED_SECONDS = 4 * 0.12 + 0.42

OnEvent = UI.dispatch

local function today() return math.floor(os.time() / SECONDS_A_DAY) end

local function has_free_spin() return Save.data().SpinDay ~= today() end

local function has_owed_spin() return Save.data().SpinOwed == true end

local function owe_spin(owed)
  Save.data().SpinOwed = owed or nil
  Save.write()
end

-- The prize is stored at once, so that nothing is lost if the game ends now; the gem counter shows the gems once
-- they have landed, as it does for the daily gift.
local function grant(prize, count)
  if prize == "Coin" then
    Save.store_gems(count)
    Timer.after(GEMS_LANDED_SECONDS, function() uGUI.SendNGUIEvent("ZAMBRO_FLUSH_GOLD") end)
  else
    Save.add_boosters(prize, count)
  end
end

function OnLoad(self)
  local popup = self.gameObject
  local function close() UI.close("LuckySpin") end
  local is_video_spin = false

  -- The spin that a video paid for; its prize closes the wheel.
  local function ready_for_video_spin()
    is_video_spin = true
    LuckySpinPopup.ClickLuckySpinState(popup, true)
  end

  -- After a spin, the wheel offers one for a video, unless one is owed already. The offer leaves the stop button
  -- as it was, and on opening the wheel has just shown it, in the watch button's place and above it: it goes, or
  -- a tap on the offer would spin the wheel without a video.
  local stop_button = UI.find(self, "Sheet/Stop")
  local function offer_one_more()
    if has_owed_spin() then
      ready_for_video_spin()
    else
      LuckySpinPopup.SetSpinOneMore(popup)
      stop_button.GO_active = false
    end
  end

  function self.on_open()
    is_video_spin = false
    LuckySpinPopup.ClickEnterPopup(popup)
    -- Without a free spin, the wheel waits for a video, or for the spin owed for one.
    if not has_free_spin() then offer_one_more() end
  end

  -- A prize that has been drawn is handed over before the wheel closes. The back key does what the close button
  -- does, and nothing while the wheel hides the button, as it does until the wheel has come to rest.
  local close_button = UI.find(self, "Sheet/Close")
  self.on_back = function()
    if close_button.GO_active then LuckySpinPopup.ClickClosePopup(popup) end
  end

  UI.on_click(self, "Sheet/Stop", function()
    if is_video_spin then
      owe_spin(false)
    elseif has_free_spin() then
      Save.data().SpinDay = today()
      Save.write()
    end
    LuckySpinPopup.ClickStop(popup)
  end)
  -- The prize takes a moment to hand over, after which the wheel offers another spin or closes; meanwhile the
  -- claimed button goes, so that nothing looks as if it still waited for a tap.
  local claim_button = UI.find(self, "Sheet/Claim")
  UI.on_click(self, "Sheet/Claim", function() LuckySpinPopup.ClickClaim(popup) end)
  UI.on_click(self, "Sheet/Close", self.on_back)
  Ads.button(self, "Sheet/Watch", function()
    owe_spin(true)
    ready_for_video_spin()
  end, { label = "Sheet/Watch/Body/Text", text_id = "text_ui.SpinAgain" })

  UI.on_event(self, "ZAMBRO_LUCKYSPIN_REWARD", function(prize, count)
    claim_button.GO_active = false
    grant(prize, count)
  end)
  UI.on_event(self, "ZAMBRO_LUCKYSPIN_GAINITEM", function() Sound.play(Sound.REWARD) end)
  UI.on_event(self, "ZAMBRO_LUCKYSPIN_ONEMORE", offer_one_more)
  UI.on_event(self, "ZAMBRO_LUCKYSPIN_CLOSE", close)
end
