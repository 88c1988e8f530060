-- A spin that a video paid for is kept until it is spun: closed between the video and Stop, the wheel opens again
-- ready for it, without another video, and once it is spun the next opening asks for a video again, whose muted
-- offer lets no tap through to the stop button. Claim goes once tapped. A prize of gems shows on the gem counter
-- once its gems have flown, not while they fly.
-- options: --seed 7
local function text_of(path) return Drive.find(path):GO_GetFontString().text end
-- Whether a tap reaches that button.
local function shows(name) return Drive.aim(name) ~= nil end
local COUNTER = "1Char/DrawControl/TopRight/BUTTON/TEXT"

local gems_checked = false

-- Spins the wheel that stands ready, claims its prize and checks the gem counter while the gems fly and after.
local function spin_and_claim()
  Drive.click("Sheet/Stop")
  Drive.await_event("ZAMBRO_LUCKYSPIN_GAINITEM", 15)
  Drive.seconds(1)
  local counter_before, gems_before = text_of(COUNTER), Save.gems()
  Drive.click("Sheet/Claim")
  local prize, count = Drive.await_event("ZAMBRO_LUCKYSPIN_REWARD", 2)
  -- Claimed, the button goes while the prize is handed over.
  Drive.frames(1)
  assert(not shows("Sheet/Claim"), "the claimed prize's Claim button still takes taps")
  if prize ~= "Coin" then return end
  gems_checked = true
  expect.same(Save.gems(), gems_before + count)
  Drive.seconds(0.4)
  expect.same(text_of(COUNTER), counter_before)
  Drive.seconds(1)
  expect.same(text_of(COUNTER), Text.number(gems_before + count))
end

Drive.load_ad()
Drive.open_lobby()
Drive.click("LUCKYSPIN")
spin_and_claim()
Drive.await_event("ZAMBRO_LUCKYSPIN_ONEMORE", 3)
Drive.click("Sheet/Watch")
Drive.watch_ad(true)
Drive.await(function() return shows("Sheet/Stop") end, 2)

-- Closed before Stop, by the back key and then by the close button: the spin is still owed each time.
for _, leave in ipairs({ function() Drive.key("back") end, function() Drive.click("Sheet/Close") end }) do
  Drive.events()
  leave()
  Drive.await(function() return not UI.is_open("LuckySpin") end, 2)
  expect.same(Drive.count(Drive.events(), function(event) return event[1] == "ZAMBRO_LUCKYSPIN_REWARD" end), 0)
  Drive.click("LUCKYSPIN")
  Drive.seconds(0.5)
  assert(shows("Sheet/Stop") and not shows("Sheet/Watch"), "the wheel asked for another video for a spin paid for")
end

spin_and_claim()
Drive.await(function() return not UI.is_open("LuckySpin") end, 4)
Drive.click("LUCKYSPIN")
Drive.seconds(0.5)
-- With no video ready, the offer is muted, and a tap on it must not reach a stop button below it either.
assert(not shows("Sheet/Stop"), "the wheel spins again without a video")
Drive.load_ad()
Drive.seconds(0.5)
assert(shows("Sheet/Watch"), "the wheel offers no spin for a video")
assert(gems_checked, "no spin gave gems; the seed no longer shows the gem counter")
expect.no_errors()
