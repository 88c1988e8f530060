-- options: --seed 2
-- A button that starts a rewarded video keeps its ready look, and its text, from the tap until its reward has been
-- handled, though no other video is ready meanwhile: the desktop's video fades away before its reward comes, and
-- a button that turned grey in that moment would look as if the reward were refused. Each button that offers a
-- video is watched, every frame: the present's, the board panel's, the revival's, the lucky spin's, and the stage's
-- and the shop's free offers.
Drive.desktop_services()
-- The game asked for a video before the desktop answered, so it asks again.
Venrik.AdMobRequestRewardBasedVideo()

-- Taps `button` once a video is ready, and then, each frame until `is_paid()` says that its reward is handled,
-- fails if its body is drawn muted or, with `label`, that label does not show `text`. The reward's frame may
-- already show the button as it is after the show, which then shows by the next frame that the reward came.
local function watch(button, is_paid, label, text)
  Drive.await(Ads.is_ready, 5)
  Drive.click(button)
  for _ = 1, 600 do
    Drive.frames(1)
    if is_paid() then return end
    local body = Drive.widget(button .. "/Body")
    local shown = label and Drive.widget(label)
    local fault = body and body.sprite:find("_muted$") and "turned muted"
      or shown and shown.text ~= text and ("said '%s'"):format(shown.text)
    if fault then
      Drive.frames(1)
      if is_paid() then return end
      error(("%s %s during its own video"):format(button, fault))
    end
  end
  error(button .. "'s video paid nothing in ten seconds")
end

local function payments()
  return Drive.count(Drive.events(), function(event) return event[1] == "ZAMBRO_ADD_GOLD" end)
end

-- The present's pop-up, and then the panel's.
local BETWEEN_PRESENTS = 121
Drive.start_game()
Drive.clear_present()
Drive.await_event("ZAMBRO_PRESENT_POPUP", 3)
Drive.seconds(1)
payments()
local paid = 0
local function present_paid()
  paid = paid + payments()
  return paid > 0
end
watch("Sheet/Offer/Claim", function() return not UI.is_open("Present") end, "Sheet/Offer/TEXT",
  Text.get("text_app.PresentAdClaimText"))
Drive.await(present_paid, 5)
while Drive.board().score <= 100 do Drive.play() end
Drive.skip(BETWEEN_PRESENTS)
Drive.clear_present()
Drive.seconds(4)
-- The panel pays, and slides away.
local function panel_x() return (UI.find(uGUI.Board, "Bars/Purse/1P/Present"):GO_GetPosition()) end
expect.same(panel_x(), 0)
watch("Present/Take", function() return panel_x() == 192 end)

-- The revival.
repeat until Drive.play(Drive.worst_move).over
Drive.await_event("ZAMBRO_PUZZLE_REVIVAL")
Drive.seconds(1)
watch("Sheet/Revive", function() return not UI.is_open("Revival") end, "Sheet/Revive/Body/Text",
  Text.get("text_ui.Revive"))
Drive.leave_board()

-- The stage's free gems, the lucky spin's spin again, and the shop's chest.
Drive.await(function() return Drive.page() == 1 end, 5)
-- Their reward starts their clocks.
watch("FREEADS", function() return PlumoStore.WatchDiamondAdLastTime() > 0 end)

Drive.click("LUCKYSPIN")
Drive.click("Sheet/Stop")
Drive.await_event("ZAMBRO_LUCKYSPIN_GAINITEM", 12)
Drive.click("Sheet/Close", 2)
Drive.await_event("ZAMBRO_LUCKYSPIN_ONEMORE", 3)
watch("Sheet/Watch", function() return Drive.find("Sheet/Stop") ~= nil end, "Sheet/Watch/Body/Text",
  Text.get("text_ui.SpinAgain"))
Drive.click("Sheet/Stop")
Drive.await_event("ZAMBRO_LUCKYSPIN_GAINITEM", 12)
Drive.click("Sheet/Close", 2)
Drive.await(function() return not UI.is_open("LuckySpin") end, 5)

Drive.go_to_page(0)
Drive.drag(0.5, 0.3, 0.5, 0.78, 8)
watch("cost-pack-12000/WATCH", function() return PlumoStore.WatchChestAdLastTime() > 0 end)
expect.no_errors()
