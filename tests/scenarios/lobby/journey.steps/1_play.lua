-- options: --size 1080x2340
-- By touch: the pages, a pack bought, a spin of the wheel, the settings in Chinese, and a game from the lobby.
Drive.open_lobby()
local data = Save.data()

-- A swipe to the left shows the next page, and the buttons below lead anywhere.
Drive.swipe(-1)
expect.same(Drive.page(), 2)
Drive.swipe(-1)
expect.same(Drive.page(), 2)
Drive.swipe(1)
Drive.swipe(1)
expect.same(Drive.page(), 0)
Drive.click("Button_2/child/child/Button")
Drive.seconds(1)
expect.same(Drive.page(), 2)
Drive.click("Button_0/child/child/Button")
Drive.seconds(1)
expect.same(Drive.page(), 0)

-- A pack: its gems and one more of each booster, once the store has answered.
local gems, stock = Save.gems(), Save.boosters("CleanColor")
Drive.native_calls()
Drive.click("pack_1/COST")
expect.same(Drive.native_calls(), { { "cmd_google", "buy", "pack_1 0 0" } })
Drive.native("buy_rst pack_1 order-1 1 a receipt")
expect.same({ Save.gems(), Save.boosters("CleanColor") }, { gems + 200, stock + 1 })
expect.same(Drive.find("0Shop/DrawControl/TopRight/BUTTON/TEXT"):GO_GetFontString().text, tostring(gems + 200))

-- The shop's button on the stage page leads back to the shop.
Drive.click("Button_1/child/child/Button")
Drive.seconds(1)
expect.same(Drive.page(), 1)

-- The day's free spin, and its prize.
Drive.click("LUCKYSPIN")
Drive.click("Sheet/Stop")
expect.same(Drive.find("Sheet/Stop"), nil)
local prize = Drive.await_event("ZAMBRO_LUCKYSPIN_GAINITEM", 12)
gems = Save.gems()
local boosters = prize ~= "Coin" and Save.boosters(prize)
Drive.click("Sheet/Claim")
local _, count = Drive.await_event("ZAMBRO_LUCKYSPIN_REWARD")
if prize == "Coin" then
  expect.same(Save.gems(), gems + count)
else
  expect.same(Save.boosters(prize), boosters + count)
end
-- A second spin wants a video.
Drive.await_event("ZAMBRO_LUCKYSPIN_ONEMORE", 3)
assert(Drive.find("Sheet/Watch"))
Drive.click("Sheet/Close")
Drive.await(function() return not UI.is_open("LuckySpin") end)
expect.same(data.SpinDay, math.floor(os.time() / 86400))

-- The settings switch the language at once.
Drive.click("SETTING")
Drive.click("zh_cn")
Drive.click("Sheet/Close")
Drive.await(function() return not UI.is_open("Settings") end)
expect.same(Drive.find("StartGame/Text"):GO_GetFontString().text, "开始")

-- A game, and the way back.
Drive.remember({ gems = Save.gems() })
Drive.start_game()
Drive.play()
Drive.leave_board()
Drive.await(function() return Drive.page() == 1 end)
expect.no_errors()
