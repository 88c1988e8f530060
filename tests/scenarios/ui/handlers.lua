-- The pointer events that a script can bind, and what they are called with.

Drive.await(function() return UI.is_open("Title") end)
local probe = uGUI.CreateFrame("Probe", Venrik.CacheAsset("fixtures/Probe"))
probe.Component:SetFrameStrata("FULLSCREEN")
probe.Component:Show()
Drive.frames()
local face, calls = probe.gameObject:GO_Find("Face"), {}
local x, y = Drive.aim("Face")

local function note(handler)
  face:GO_SetScript(handler, function(object, ...) calls[#calls + 1] = { handler, object.name, ... } end)
end
for _, handler in ipairs({ "OnPointerDown", "OnPointerUp", "OnSelect", "OnDragStart", "OnDrag" }) do note(handler) end

local let_go_at
face:GO_SetScript("OnDragStop", function()
  let_go_at = face:GO_WorldPointToLocal(uGUI.ScreenToWorldPoint(uGUI.GetTouchPos()))
end)

Drive.press(x, y)
Drive.frames()
Drive.move(x + 70, y - 20)
Drive.frames()
Drive.release()
Drive.frames()
expect.same(calls, {
  { "OnSelect", "Face", true }, { "OnPointerDown", "Face", true }, { "OnDragStart", "Face" },
  { "OnDrag", "Face", 70, -20 }, { "OnPointerDown", "Face", false },
})
expect.near(let_go_at.x, 70, 1.01)
expect.same(select("#", uGUI.GetTouchPos()), 0)
expect.no_errors()
