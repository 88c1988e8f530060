-- options: --size 480x800
local CONST = Venrik.CONST

local functions, facts = 0, 0
for _, value in pairs(CONST) do
  if type(value) == "function" then functions = functions + 1 else facts = facts + 1 end
end
expect.same({ functions, facts }, { 20, 26 })
expect.same({ CONST.ScreenWidth, CONST.ScreenHeight, type(CONST.ScreenDpi) }, { 480, 800, "string" })
expect.same({ CONST.dataPath:sub(-1), CONST.platform, CONST.GetIsEditor() }, { "/", "Android", false })

-- No two switches share a value.
local switches = { NoADS = 2, TestADS = 3, FPS = 30, OptIP = "localhost", SwitchMusic = 0, DragForce = 7 }
for name, value in pairs(switches) do CONST["Set" .. name](value) end
for name, value in pairs(switches) do expect.same(CONST["Get" .. name](), value) end

expect.same({ CONST.GetL10nIndex("zh_cn"), CONST.GetL10nIndex("ZH_CN") }, { 1, 0 })

-- A metatable with the two dispatchers serves its pairs as properties.
local written
local object = setmetatable({}, {
  __index = CONST.__index,
  __newindex = CONST.__newindex,
  size = { function(self) return "not this", self end, function(...) written = { ... } end },
  broken = { function() error("no value") end },
  fixed = 5,
})
assert(object.size == object and object.fixed == nil and object.absent == nil)
expect.error("no value", function() return object.broken end)

object.size = 3
assert(written[1] == object and written[2] == "size" and written[3] == 3)
expect.no_errors()
object.fixed = 6
object.absent = 7
assert(CONST.__index({}, "size") == nil and next(object) == nil)
expect.logged("write to Venrik constant : fixed", "bad Venrik property name : absent", "failed get Venrik metatable")
