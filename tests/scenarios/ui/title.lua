-- From the first start to the settings and back, by touch.

Drive.await(function() return Drive.find("Title/Logo") end)
expect.same(uGUI.Title.Component:GetFrameStrata(), "MEDIUM")
Drive.await_event("SCENE_ACCOUNT_LOGIN")

local body = Drive.find("Gear/Body")
Drive.press(Drive.aim("Gear"))
Drive.seconds(0.3)
expect.near(select(2, body:GO_GetScale()), 0.88)
Drive.release()
Drive.seconds(1)
expect.near(select(2, body:GO_GetScale()), 1)

Drive.click("zh_cn")
expect.same(Drive.find("Sheet/Title"):GO_GetFontString().text, "设置")
expect.contains(select(3, Drive.aim("Gear")), "Settings/Shade")
Drive.key("back")
Drive.await_event("ZAMBRO_GAMEQUIT")
expect.same(Drive.find("Settings/Sheet"), nil)

-- Only a first start raises the backstage.
Drive.events()
Venrik.LoadScene("title", false, 2)
Drive.await_scene()
Drive.frames(5)
expect.same(Drive.events(), { { "SCENE_UNLOAD", "title" }, { "SCENE_LOAD_FINISHED", "title" } })
expect.same({ uGUI.Title, Drive.find("Sky") }, {})
expect.no_errors()
