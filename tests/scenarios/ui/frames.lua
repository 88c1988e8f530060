-- The life of frames, and the events that they get.

Drive.await(function() return UI.is_open("Title") end)
UI.close("Title")
uGUI.DestroyFrame("Backstage.glue")
Drive.frames()

local template = Venrik.CacheAsset("fixtures/Probe")
local module, calls = _G.ui_backstage, {}
local function note(text) calls[#calls + 1] = text end
local function expect_calls(wanted)
  expect.same(table.concat(calls, " "), wanted)
  calls = {}
end
function module.OnLoad(self) note("load:" .. self.gameObject.name) end
function module.OnDestroy(self) note("destroy:" .. self.gameObject.name) end
function module.OnEvent(self, event)
  note(self.Component:GetName() .. ":" .. event)
  if self[event] then self[event]() end
end

-- OnLoad runs before the frame is named, and a new frame is hidden.
local a, b, c = uGUI.CreateFrame("A", template), uGUI.CreateFrame("B", template), uGUI.CreateFrame("C", template)
expect_calls(("load:%s "):format(template.name):rep(3):sub(1, -2))
assert(uGUI.A == a and uGUI.CreateFrame("A", template) == a and a.gameObject.GO_component == a)
expect.same({ a.Component:IsShown(), a.u_caption.text, Drive.find("Face") }, { false, "Probe" })

-- Events go by the order of subscription, from a snapshot; nested posts come at once; a failure stops nothing.
for _, frame in ipairs({ b, a, b, c }) do frame.Component:RegisterEvent("OUTER") end
c.Component:RegisterEvent("INNER")
function b.OUTER()
  a.Component:UnregisterEvent("OUTER")
  uGUI.SendNGUIEvent("INNER")
  error("on purpose")
end
uGUI.SendNGUIEvent("OUTER")
expect_calls("B:OUTER C:INNER A:OUTER C:OUTER")
expect.logged("on purpose")
b.OUTER = nil
a.Component:RegisterEvent("OUTER")
uGUI.SendNGUIEvent("OUTER")
expect_calls("B:OUTER C:OUTER A:OUTER")

-- The higher band takes the click, whichever frame is older.
for frame, strata in pairs({ [a] = "DIALOG", [b] = "HIGH" }) do
  frame.Component:SetFrameStrata(strata)
  frame.Component:Show()
  frame.gameObject:GO_Find("Face"):GO_SetScript("OnClick", function(face) note(face.GO_parent.name) end)
end
Drive.click("Face")
b.Component:SetFrameLevel(101)
Drive.click("Face")
b.gameObject:GO_Find("Face"):GO_RemoveScript("OnClick")
Drive.click("Face")
b.Component:Hide()
Drive.click("Face")
expect_calls("A B A")

-- A frame that is made again at once keeps its entry.
uGUI.DestroyFrame("A")
local again = uGUI.CreateFrame("A", template)
again.Component:Show()
Drive.frames()
assert(again ~= a and uGUI.A == again)
calls = {}

-- The sweep goes by the key, is not held up by a frame destroyed behind its back, and spares what is shown.
c.gameObject:GO_DestroySelf()
b.gameObject.name = "Renamed"
Drive.seconds(13)
expect_calls("destroy:C")
Drive.seconds(5)
expect_calls("destroy:Renamed")
assert(uGUI.Title == nil and uGUI.C == nil and uGUI.A == again and uGUI.CreateFrame("B", template) ~= b)

expect.error('Usage: CreateFrame("name", "prefab")', uGUI.CreateFrame, "A")
expect.error("[SafeCall]", again.Component.SetFrameStrata, again.Component, "dialog")
expect.error("[SafeCall]", again.Component.Show, a.Component)
expect.error("[SafeCall]", again.Component.RegisterEvent, a.Component, "OUTER")
expect.error("invalid arguments to method: Frame:Show", again.Component.Show, again.gameObject)
expect.error("invalid arguments to method: Frame:Hide", again.Component.Hide, again)
expect.same({ uGUI.CreateFrame("D", 5), (uGUI.CreateFrame("D", Venrik.CacheAsset("fixtures/Orphan"))) }, {})
uGUI.DestroyFrame("D")
Drive.frames()
expect.logged("failed init module [no_such_module]", "failed OnDestroy module [no_such_module] by [D]")

for _, name in ipairs({ "first", "", "second" }) do uGUI.PushFrameStack(name) end
expect.same({ uGUI.PopFrameStack(), uGUI.PopFrameStack(), uGUI.PopFrameStack() }, { "second", "first" })
