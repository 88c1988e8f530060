-- Started again, the wheel opens ready for the spin owed, without a video; once spun, it is owed no more.
local function reaches(name) return Drive.aim(name) ~= nil end

Drive.open_lobby()
Drive.click("LUCKYSPIN")
Drive.seconds(0.5)
assert(reaches("Sheet/Stop") and not reaches("Sheet/Watch"), "the spin paid for was lost when the game ended")
Drive.click("Sheet/Stop")
Drive.await_event("ZAMBRO_LUCKYSPIN_GAINITEM", 15)
Drive.click("Sheet/Claim")
Drive.await_event("ZAMBRO_LUCKYSPIN_CLOSE", 3)
Drive.await(function() return not UI.is_open("LuckySpin") end, 2)
Drive.load_ad()
Drive.click("LUCKYSPIN")
Drive.seconds(0.5)
assert(reaches("Sheet/Watch") and not reaches("Sheet/Stop"), "the spin owed was given twice")
expect.no_errors()
