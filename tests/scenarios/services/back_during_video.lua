-- options: --seed 7
-- While the desktop's video advert covers the game, the back key stays with the advert, as it would on a phone:
-- the pop-up or page beneath is left as it was, and the video, watched to its end, pays as it always does. Each
-- kind of video is pressed at: the stage's free gems, the lucky spin's spin again, and a revival.
local AD_GEMS = 504 -- a row of the table "define"

Drive.desktop_services()
-- The game asked for a video before the desktop answered, so it asks again.
Venrik.AdMobRequestRewardBasedVideo()

local function video_shows()
  for _, shown in ipairs(Drive.widgets()) do
    if shown.path:find("DesktopNotices/Message/Card/Title", 1, true) and shown.text == "Rewarded video" then
      return true
    end
  end
end

-- Taps the button of a video once one is ready, and presses the back key while the video plays.
local function back_during_video(button)
  Drive.await(Ads.is_ready, 5)
  Drive.click(button)
  Drive.await(video_shows, 2)
  Drive.seconds(0.5)
  Drive.key("back")
  Drive.frames(5)
  assert(video_shows(), "the video was gone before its end")
  assert(not UI.is_open("Leave"), "the back key reached the game")
end

Drive.open_lobby()
local gems = Save.gems()
back_during_video("FREEADS")
Drive.await(function() return Save.gems() == gems + tonumber(lua_mb.Get("define")[AD_GEMS].value) end, 5)
Drive.seconds(1)
assert(not UI.is_open("Leave"), "the back key came to the game after the video")

Drive.click("LUCKYSPIN")
Drive.click("Sheet/Stop")
Drive.await_event("ZAMBRO_LUCKYSPIN_GAINITEM", 12)
Drive.click("Sheet/Close", 2)
Drive.await_event("ZAMBRO_LUCKYSPIN_ONEMORE", 3)
back_during_video("Sheet/Watch")
assert(UI.is_open("LuckySpin"), "the back key closed the wheel under the video")
-- The video paid for another spin, which the wheel offers.
Drive.await(function() return Drive.find("Sheet/Stop") end, 5)
Drive.click("Sheet/Stop")
Drive.await_event("ZAMBRO_LUCKYSPIN_GAINITEM", 12)
Drive.click("Sheet/Close", 2)
Drive.await(function() return not UI.is_open("LuckySpin") end, 5)

Drive.start_game()
repeat until Drive.play(Drive.worst_move).over
Drive.await_event("ZAMBRO_PUZZLE_REVIVAL")
Drive.seconds(1)
back_during_video("Revive")
assert(UI.is_open("Revival") and Drive.board().over, "the back key gave up the revival under the video")
Drive.await(function() return not Drive.board().over end, 10)
assert(not UI.is_open("Revival") and not UI.is_open("GameOver"), "the revival did not go on with the game")
