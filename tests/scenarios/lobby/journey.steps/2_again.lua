-- options: --size 1080x2340
-- After a restart the lobby comes back in Chinese, with the gems and bricks of the last run, the first island
-- complete and the second on the map, the advert's clock still running, and leads to a game.
Drive.open_lobby()
local last = Drive.recall()
expect.same({ Save.gems(), LocalSave.GetUserBrickCount() }, { last.gems, last.bricks })
expect.same(Drive.find("StartGame/Text"):GO_GetFontString().text, "开始")

Drive.swipe(-1)
expect.same(Drive.page(), 2)
expect.same({ Tribes.current(), Tribes.is_complete(110), Tribes.level(110400) }, { 120, true, 3 })
assert(Drive.find("120200/Holder"))
expect.same(Drive.find("Top2Css/TITLE/TEXT"):GO_GetFontString().text, "2.珊瑚湾")

Drive.click("Button_0/child/child/Button")
Drive.await(function() return Drive.page() == 0 end)
Drive.drag(0.5, 0.3, 0.5, 0.78, 8)
local clock = Drive.find("cost-pack-11000/WATCH/TEXT"):GO_GetFontString().text
assert(clock:match("^%d%d:%d%d$"), clock)

Drive.click("Button_1/child/child/Button")
Drive.start_game()
expect.no_errors()
