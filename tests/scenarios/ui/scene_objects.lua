-- The "GO_" members.

local function vector(x, y, z) return { x = x, y = y, z = z or 0 } end

local root = Engine.GameObject("Root")
local child = Engine.GameObject("Child", root)
assert(root:GO_GetChild(0):Equals(child) and root:GO_GetComponent("Transform", "Child"):Equals(child.transform))
expect.same({ root:GO_GetChild(1), root:GO_Find("None"), root.GO_depth, root.GO_component }, {})
expect.error("[SafeCall]", root.GO_GetChild, root, -1)
root:GO_DestroyChild(-1)
expect.same({ root.GO_childCount, root.GO_index }, { 1, 0 })

root.GO_worldPoint = vector(10, 0, 7)
expect.same(root:GO_WorldPointToLocal(vector(12.2, -0.5), 1), vector(3, 0))
child:GO_SetPosition(1, 2, 3)
child:GO_SetPosition(4, 5)
child.GO_parent = nil
expect.same({ child:GO_GetPosition() }, { 14, 5, 3 })

expect.error("Lua callback type must be LuaFunction!", root.GO_SetScript, root, "OnClick", 5)
expect.error("[SafeCall]", root.GO_SetScript, root, "onclick", print)
expect.error("[SafeCall]", root.GO_TweenPosition, root, vector(1, 1), 1, "Wobbly")

-- Every ease takes its own way to the same end.
local movers, seen = {}, {}
for _, kind in ipairs({ "Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Elastic", "Back", "Bounce" }) do
  for _, way in ipairs({ "in", "out", "inout" }) do
    local mover = Engine.GameObject(way .. kind)
    mover:GO_TweenPosition(vector(-5, -5), 9)
    mover:GO_TweenPosition(vector(1e5, 0), 1, way .. kind)
    movers[#movers + 1] = mover
  end
end
Drive.seconds(0.4)
for _, mover in ipairs(movers) do
  local x = mover:GO_GetPosition()
  assert(not seen[x], mover.name)
  seen[x] = true
end
Drive.seconds(0.7)
for _, mover in ipairs(movers) do expect.same({ mover:GO_GetPosition() }, { 1e5, 0, 0 }) end

-- A flash goes there, back and there again, so it is far along after a quarter of its time.
for ease, share in pairs({ Flash = 0.75, InFlash = 0.5625, OutFlash = 0.9375, InOutFlash = 0.875 }) do
  local mover = Engine.GameObject(ease)
  mover:GO_TweenPosition(vector(1000, 0), 1, ease)
  Drive.frames(15)
  expect.near((mover:GO_GetPosition()), 1000 * share, 5)
end

-- Coins in flight together keep their own paths, and one that is destroyed ends silently.
local coins = { Engine.GameObject("A"), Engine.GameObject("B"), Engine.GameObject("C") }
for i, coin in ipairs(coins) do coin:GO_TweenCoinPosition(vector(100 * i, 50), 1) end
coins[3]:GO_DestroySelf()
Drive.seconds(0.2)
coins[1]:GO_TweenNGUIKill(true)
expect.near(coins[1]:GO_GetPosition(), 100, 0.01)
Drive.seconds(1)
expect.near(coins[2]:GO_GetPosition(), 200, 0.01)

local updates, cleaned = 0, nil
root.GO_onUpdate = function() updates = updates + 1 end
local queue = Venrik._Internal_GetTimerQueue(root)
assert(Venrik._Internal_GetTimerQueue(root.transform) == queue)
queue[1] = function(own) cleaned = own end
Drive.frames(3)
root:GO_DestroySelf()
Drive.frames()
assert(updates >= 3 and cleaned == queue)
expect.no_errors()
