-- The script classes of the widgets, on the gallery frame.

local gallery
Venrik.LoadAsset("fixtures/Gallery", function(template) gallery = uGUI.CreateFrame("Gallery", template) end)
gallery.Component:SetFrameStrata("FULLSCREEN")
gallery.Component:Show()
Drive.frames(2)
local root = gallery.gameObject

-- Finders.
assert(root:GO_GetFontString("Plain"):Equals(gallery.u_plain))
expect.same({ root:GO_GetFontString(root.GO_childCount), root:GO_GetFontString("None"), root:GO_GetFontString() }, {})
expect.error("[SafeCall]", root.GO_GetFontString, root, -1)
expect.error("Cann't find texture arguments: GameObject:GetSlider", root.GO_GetNGUISlider, nil)

-- Labels.
local typed = gallery.u_typed
assert(typed:GetIsTypingEffect() and not gallery.u_plain:GetIsTypingEffect())
typed:SetTypingEffect(false)
assert(not typed:GetIsTypingEffect())
typed.text = "Anew"
expect.same(typed.text, "Anew")
expect.error('Usage: SetTextHeight("fontHeight")', typed.SetTextHeight, typed)
expect.error("invalid arguments to method: FontString:SetTextColor", typed.SetTextColor, typed, 5)

-- A check box and an input take touches only while they are enabled.
local toggle = gallery.u_toggle
Drive.click("Toggle")
assert(toggle:GetChecked())
toggle:Disable()
Drive.click("Toggle")
assert(toggle:GetChecked())
expect.error('Usage: Disable("void")', toggle.Disable, toggle, 1)

local input = root:GO_GetComponent("TextInput", "Input")
Drive.click("Input")
Drive.type("Zoë")
Drive.frames(2)
expect.same({ input.text, input:GetTextField().text }, { "Zoë", "Zoë" })
input:Disable()
Drive.type("!")
Drive.frames(2)
expect.same(input.text, "Zoë")

-- A slider has one script callback.
local slider, changes = root:GO_GetNGUISlider("Slider"), 0
slider.OnValueChanged = error
slider.OnValueChanged = function() changes = changes + 1 end
Drive.click("Slider")
expect.near(slider.value, 0.5, 0.01)
slider.OnValueChanged = nil
slider.value = 1
expect.same(changes, 1)

-- The click switch, and docking.
local jelly = root:GO_Find("Jelly")
jelly:GO_NGUIClickDisable()
expect.same(Drive.aim("Jelly"), nil)
jelly:GO_NGUIClickEnable()
assert(Drive.aim("Jelly"))

local sliced = root:GO_Find("Sliced")
sliced:GO_SetNGUIDocking(10)
expect.near(sliced:GO_GetPosition(), -75, 0.01)
sliced:GO_SetNGUIDocking(10, 2)
expect.near(sliced:GO_GetPosition(), 95, 0.01)

expect.no_errors()
