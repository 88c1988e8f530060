-- options: --size 1080x2340
-- By touch: a game from the lobby, the first island built and upgraded until the next one opens, a pack bought,
-- an advert offer watched, a spin of the wheel, and the settings in Chinese.
Drive.open_lobby()
local data = Save.data()
Drive.load_ad()

-- The day's gift: its gems are the player's at once, and fly to the counter, which takes them as they land while
-- the caption says them; then it counts down to the next one.
local gems = Save.gems()
local counter = Drive.find("1Char/DrawControl/TopRight/BUTTON/TEXT"):GO_GetFontString()
Drive.click("TopLeft/BONUS")
expect.same({ Save.gems(), counter.text }, { gems + 20, Text.number(gems) })
Drive.await(function() return counter.text == Text.number(gems + 20) end, 3)
local caption = Drive.find("TopLeft/BONUS/Body/Caption"):GO_GetFontString()
expect.same(caption.text, "+20 gems!")
Drive.await(function() return caption.text:match("^%d%d:%d%d:%d%d$") end, 5)
Drive.click("TopLeft/BONUS")
Drive.seconds(2)
expect.same(Save.gems(), gems + 20)

-- A game, and the way back; its bricks are kept.
local bricks = LocalSave.GetUserBrickCount()
Drive.start_game()
Drive.play()
Drive.leave_board()
Drive.await(function() return Drive.page() == 1 end)
expect.differs(LocalSave.GetUserBrickCount(), bricks)

-- A swipe to the left shows the next page: the island, open on the building to build first. On the last page a
-- swipe drags the island instead.
Drive.swipe(-1)
expect.same(Drive.page(), 2)
expect.same(Tribes.current(), 110)
expect.same(Drive.find("Top2Css/TITLE/TEXT"):GO_GetFontString().text, "1.Meadow Isle")
assert(Drive.find("110100/Holder") and not Drive.find("110400/Holder"))
Drive.swipe(-1)
expect.same(Drive.page(), 2)
assert(Drive.find("110400/Holder") and not Drive.find("110100/Holder"))

-- The bricks of a few more games, as the saved progress of another phone brings them.
LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = 2000 }))

-- The first building from the list. Its gem waits in its bubble until a tap collects it.
Drive.open_building_list()
expect.same(Drive.build(1), { 110100, 1001 })
expect.same(LocalSave.GetUserBrickCount(), 2000 - 40)
expect.same(Drive.find("Top2Safe/BrickCount/TEXT"):GO_GetFontString().text, "1,960")
-- The island slid back to it for the build.
assert(Drive.find("110100/Holder"))
gems = Save.gems()
Drive.click("BonusGemCtrl/110100/Bubble/Gem")
Drive.seconds(2)
expect.same(Save.gems(), gems + lua_mb.Get("build_list")[110101].BonusGem)

-- The building itself leads to its next level.
Drive.click("110100/Holder")
Drive.await(function() return UI.is_open("TribeBuild") end, 2)
Drive.click("Condition/Upgrade")
expect.same({ Drive.await_event("TRIBE_BUILDING_COMPLETE", 2) }, { 110100, 1002 })
Drive.await_event("TRIBE_BUILDING_BONUS", 3)
expect.same(Tribes.level(110100), 2)

-- The rest from the list, each row that can still go up, until the island is complete and the next one opens.
local built = 2
while not Tribes.is_complete(110) do
  Drive.open_building_list()
  local row
  for i, building in ipairs(Tribes.buildings(110)) do
    row = row or Tribes.level(building.id) < building.top and i
  end
  Drive.build(row)
  built = built + 1
end
expect.same(built, 12)
Drive.await_event("TRIBE_SCENE_COMPLETE", 3)
-- The gems left waiting in their bubbles are collected first, one building at a time.
Drive.await(function() return Drive.find("120200/Holder") end, 20)
for _, value in pairs(Tribes.progress(110)) do expect.same(value < 1000, true) end
expect.same(Drive.find("Top2Css/TITLE/TEXT"):GO_GetFontString().text, "2.Coral Bay")

-- The list of islands shows both as open.
Drive.click("TribeIcon")
Drive.await(function() return UI.is_open("TribeStage") end, 2)
Drive.click("Sheet/Close")
Drive.await(function() return not UI.is_open("TribeStage") end)

-- The new island opens on its first building, at its left edge: pushing it on past the edge turns the page, as
-- a swipe beside it would.
Drive.swipe(1)
expect.same(Drive.page(), 1)
Drive.click("Button_0/child/child/Button")
Drive.await(function() return Drive.page() == 0 end)

-- A pack: its gems and one more of each booster, once the store has answered.
gems = Save.gems()
local stock = Save.boosters("CleanColor")
Drive.native_calls()
Drive.click("pack_1/COST")
expect.same(Drive.native_calls(), { { "cmd_google", "buy", "pack_1 0 0" } })
Drive.native("buy_rst pack_1 order-1 1 a receipt")
expect.same({ Save.gems(), Save.boosters("CleanColor") }, { gems + 200, stock + 1 })
expect.same(Drive.find("0Shop/DrawControl/TopRight/BUTTON/TEXT"):GO_GetFontString().text, tostring(gems + 200))

-- The wheel scrolls the shop, and no further back than its top.
local function pack_height() return Drive.find("pack_1/COST").GO_worldPoint.y end
local top = pack_height()
Drive.wheel(Engine.Screen.width / 2, Engine.Screen.height / 2, -1)
Drive.seconds(1)
expect.same(pack_height() > top + 0.1, true)
local function wheel_back()
  Drive.wheel(Engine.Screen.width / 2, Engine.Screen.height / 2, 10)
  Drive.seconds(2)
  return pack_height()
end
local back = wheel_back()
expect.near(back, top, 0.06)
expect.near(wheel_back(), back, 0.001)

-- The free gems for a video, further down, and the offer's clock until the next one.
Drive.drag(0.5, 0.3, 0.5, 0.78, 8)
gems = Save.gems()
Drive.click("cost-pack-11000/WATCH")
Drive.watch_ad(true)
Drive.seconds(3)
expect.same(Save.gems(), gems + tonumber(lua_mb.Get("define")[504].value))
local function button(offer) return Drive.find(offer .. "/WATCH/TEXT"):GO_GetFontString().text end
assert(button("cost-pack-11000"):match("^04:5%d$"), button("cost-pack-11000"))
expect.same(button("cost-pack-12000"), "Watch")

-- The stage's free gems are the same offer, which waits for the same clock, though another video is ready: its
-- caption counts down, and a tap shows no video and pays nothing.
Drive.load_ad()
Drive.click("Button_1/child/child/Button")
Drive.await(function() return Drive.page() == 1 end)
local countdown = Drive.find("FREEADS/Body/Caption"):GO_GetFontString().text
assert(countdown:match("^04:5%d$"), countdown)
gems = Save.gems()
Drive.native_calls()
Drive.click("FREEADS")
Drive.seconds(3)
expect.same(Drive.has_native_call("AdmobShowReward"), false)
expect.same(Save.gems(), gems)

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
Drive.remember({ gems = Save.gems(), bricks = LocalSave.GetUserBrickCount() })
expect.no_errors()
