-- What scripts animate really changes size on the screen.

local function vector(x, y) return { x = x, y = y, z = 1 } end

Drive.await(function() return UI.is_open("Title") end)
local holder = uGUI.CreateFrame("Holder", Venrik.CacheAsset("fixtures/Probe"))
holder.Component:Show()
local chest = Engine.GameObject.Instantiate(Venrik.CacheAsset("fixtures/Chest"), holder.gameObject)
local lid = chest:GO_Find("Lid")

local function shown_width(seconds)
  Drive.seconds(seconds)
  return (uGUI.ScreenSnapshot(lid, Engine.Application.persistentDataPath .. "/lid.png"))
end

-- A pop-up that has never been active opens, and then reaches its animators. The last trigger wins.
local opened = 0
NGUIPopup.ShowPopup(chest, function() opened = opened + 1 end)
expect.same({ shown_width(0.4), opened }, { 200, 1 })
NGUIPopup.Popup(chest, "Close")
NGUIPopup.Popup(chest, "Open")
expect.same(shown_width(0.6), 400)
NGUIPopup.Popup(chest, "Close")
expect.same(shown_width(0.6), 100)
NGUIPopup.ShowPopup(lid)
NGUIPopup.ShowPopup(Engine.GameObject.Instantiate(Venrik.CacheAsset("fixtures/Bodiless")))
NGUIPopup.Popup(nil, "Open")

lid:GO_PlayAnimation("open", 5)
expect.same(shown_width(0.15), 400)
lid:GO_PlayAnimation("rest")

chest:GO_TweenNGUIScale(vector(1, 1), vector(0.5, 0.5), 9)
chest:GO_TweenNGUIPopScale(3)
expect.same({ shown_width(0.25), shown_width(0.3) }, { 300, 100 })

chest:GO_TweenNGUIFade(1, 0, 0.2, "Linear")
Drive.seconds(0.3)
expect.same(Drive.find("Lid"), nil)
expect.no_errors()
