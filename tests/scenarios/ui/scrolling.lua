-- options: --size 720x1280
-- A list, a pager and a drag item under a finger. At this size a unit is a pixel.

local module, frame = _G.ui_backstage, nil
module.OnLoad = nil
Venrik.LoadAsset("fixtures/Scrolling", function(template) frame = uGUI.CreateFrame("Scrolling", template) end)
frame.Component:SetFrameStrata("FULLSCREEN")
frame.Component:Show()
Drive.frames(3)
local root = frame.gameObject

local finger_x, finger_y
local function press(x, y)
  finger_x, finger_y = 360 + x, 640 + y
  Drive.press(finger_x, finger_y)
  Drive.frames()
end
local function move(dx, dy, frames)
  for _ = 1, frames do
    finger_x, finger_y = finger_x + dx, finger_y + dy
    Drive.move(finger_x, finger_y)
    Drive.frames()
  end
end
local function release()
  Drive.release()
  Drive.frames()
end
local function place(object) return object.transform.localPosition end

-- The list, whose first row is fitted to the top of its 500 units.
local list = ScrollView.GetScrollObjects(root:GO_Find("List"))
expect.same(ScrollView.GetScrollEndless(root:GO_Find("List")), nil)
list:Init()
list:RepositionNow()
local function scrolled() return place(list).y - 200 end
expect.same(scrolled(), 0)
assert(Drive.find("Row5") and not Drive.find("Row6"))

local started, finished, steps = 0, 0, 0
list.OnDragWhenStarted = function() started = started + 1 end
list.OnDragWhenFinished = function() finished = finished + 1 end
list.OnDragWithinBounds = function() steps = steps + 1 end

-- It follows the finger from where the drag was recognised, and coasts on.
press(0, 150)
move(0, 20, 11)
expect.near(scrolled(), 200, 1)
assert(steps >= 10)
release()
Drive.seconds(2)
local rested = scrolled()
assert(rested > 300 and rested < 1500, rested)
Drive.seconds(1)
expect.same({ scrolled(), started, finished }, { rested, 1, 1 })

-- Past its edge it goes at half speed, and springs back.
list.OnDragWhenStarted = nil
list:ResetPosition()
press(0, 550)
move(0, -20, 12)
expect.near(scrolled(), -20 - 200 / 2, 2)
expect.near(list:ConstrainOffset().y, 120, 2)
release()
assert(scrolled() < -60)
Drive.seconds(2)
expect.near(scrolled(), 0, 1)
expect.same({ started, finished }, { 1, 2 })

list:RestrainScroll(19)
expect.same(scrolled(), 1500)
list:SetScrollAlpha(0, 0.5)
Drive.seconds(0.25)
assert(Drive.find("Row20"))
Drive.seconds(0.3)
assert(not Drive.find("Row20"))
list:SetScrollAlpha(1)
assert(Drive.find("Row20"))

-- The pager: 7 slots run over 20 items and back.
local pager = ScrollView.GetScrollEndless(root:GO_Find("Pager"))
expect.error("[SafeCall]", pager.SetCenterOnIndex, pager, 0, true)
expect.error("[SafeCall]", pager.RestrainScroll, pager, 0)
expect.error("[SafeCall]", pager.Init, pager, -1)

local made, nearest, page = 0, nil, nil
function module.OnLoad() made = made + 1 end
function module.OnScrollChanged(slot)
  slot.gameObject:GO_GetFontString("Sheet/Text").text = tostring(slot.Component.GO_index)
end
function module.OnScrollNearest(slot) nearest = slot.Component.GO_index end
pager.OnDragingPage = function(id) page = id end
pager.OnDragingPage = nil -- Changes nothing.

pager:Init(7)
pager:SetCapacity(20)
local slots = pager:GetTab()
for i = 0, slots.Length - 1 do slots[i]:ResetItem() end
Drive.frames()
pager:SetCenterOnIndex(0, true)
pager:SetCenterOnChild(true)
pager:SetDragReachedPage(19)

local function swipe(dx, wanted)
  page = nil
  press(0, -100)
  move(dx / 5, 0, 6)
  release()
  Drive.seconds(1)
  local text = assert(Drive.find("Sheet/Text"), "no page shows")
  local slot = text.transform.parent.parent
  expect.same({ page, nearest, text:GO_GetFontString().text }, { wanted, wanted, tostring(wanted) })
  expect.near(slot.localPosition.x, 0, 1)
end

swipe(-50, 0)
for id = 1, 19 do swipe(-150, id) end
swipe(-150, 19)
for id = 18, 0, -1 do swipe(150, id) end
swipe(150, 0)
expect.same({ made, slots.Length, pager.gameObject.GO_childCount }, { 7, 7, 7 })

-- The drag item.
local object = root:GO_Find("Tray/Item")
local item, drops = object:GO_GetComponent("DragDropItem"), {}
item:SetScript("OnDragDropStart", function(dragged) drops[#drops + 1] = dragged.name end)
item:SetScript("OnDragDropRelease", function(_, target) drops[#drops + 1] = target.name end)
local function expect_home()
  expect.same({ object.transform.parent.name, place(object).x, place(object).y }, { "Tray", -200, 0 })
end
local function drag_to_target()
  press(-200, -450)
  move(20, 0, 20)
  expect.same({ item.Staying, item.interactable }, { true, false })
  expect.near(place(object).x, 180, 0.1)
  release()
end

drag_to_target()
expect.same(drops, { "Item", "Target" })
expect_home()

object:GO_RemoveScript("OnDragDropRelease")
item.StayWhenRelease = true
drag_to_target()
expect.same({ drops, item.Staying }, { { "Item", "Target", "Item" }, true })
item:RecycleStation()
assert(not item.StayWhenRelease)
expect_home()

Engine.Object.Destroy(object)
Drive.frames()
expect.error("invalid arguments to method: DragDropItem.Staying", function() return item.Staying end)
expect.same(item.interactable, nil)

expect.no_errors()
