-- Timers run newest first, each in its own pass, until they return nothing or fail.
local FRAME, LATE = 0, 1
local calls = {}
local function timer(name, pass, step)
  Venrik._Internal_CreateTimer(function()
    calls[#calls + 1] = name
    return step()
  end, name, pass)
end
local function next_frame()
  calls = {}
  Drive.frames(1)
  return calls
end

timer("late", LATE, function() return false end)
timer("stays", FRAME, function() return 0 end)
timer("fails", FRAME, function() error("no luck") end)
timer("parent", FRAME, function() timer("child", FRAME, function() end) end)

local passes = Venrik.GetUpdateTickCount()
expect.same(next_frame(), { "parent", "fails", "stays", "late" })
expect.same(next_frame(), { "child", "stays" })
expect.same(next_frame(), { "stays" })
expect.same(Venrik.GetUpdateTickCount(), passes + 3)
expect.logged("[PCall error]")

expect.error("bad timer update function", Venrik._Internal_CreateTimer, nil, "x", FRAME)
expect.error("Converter : bad function", Venrik._Internal_CreateTimer, 7, "x", FRAME)

-- Enough handles start collection steps, which go on until a cycle is complete.
expect.same({ Venrik.LuaGcSet("trigger", 50), Venrik.LuaGcSet("step", 1e4), Venrik.LuaGcSet("x", 3) }, { 100, 4096, 3 })
Venrik.LuaGcSet("log", 1)
for _ = 1, 101 do Venrik.AppLoad_GetInstance() end
Drive.frames(20)
expect.logged("Perf [Weak force GC]", "Weak force GC diff : ")
Drive.frames(1)
expect.same(Drive.logs(), {})

-- Switched off, the steps go on without a word.
expect.same({ Venrik.LuaGcSet("log", 0), select("#", Venrik.LuaGcSet()) }, { 0, 1 })
expect.same(Venrik.LuaGcSet(), nil)
for _ = 1, 101 do Venrik.AppLoad_GetInstance() end
Drive.frames(20)
expect.same(Drive.logs(), {})
