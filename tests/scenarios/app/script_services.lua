-- Protected calls, log lines and assets, as scripts use them.
expect.no_errors()

expect.same({ Venrik.PCall(function(a, b) return b, a, 3 end, 1, 2) }, { true, 2, 1, 3 })
local succeeded, message = Venrik.PCall(error, "no luck")
expect.same(succeeded, false)
expect.contains(message, "stack traceback")
-- Without a function there is nothing to call, which fails like any other call.
local called, text = Venrik.PCall()
expect.same(called, false)
expect.contains(text, "attempt to call a nil value")
expect.logged("[PCall] failed : no luck", "[PCall] failed : attempt to call a nil value")
expect.same({ Venrik.Check(), Venrik.Check(nil), Venrik.Check(false), Venrik.Check(-1), Venrik.Check({}) },
  { false, false, false, true, true })

local environment = {}
Venrik.PCallLuaFile("lua/src/appload", nil, environment)
expect.same(type(environment.Load), "function")
expect.same(select("#", Venrik.PCallLuaFile("lua/src/missing")), 0)
expect.logged("failed open file lua/src/missing")

-- The second argument counts for nothing: without a table in third place a file runs in the globals.
local counter = "fixtures/chunks/count_runs"
expect.same({ Venrik.PCallLuaFile(counter, nil, environment) }, { 1, "done" })
expect.same({ Venrik.PCallLuaFile(counter, environment) }, { 1, "done" })
expect.same({ environment.runs, _G.runs }, { 1, 1 })
expect.same(select("#", Venrik.PCallLuaFile(counter, nil, { runs = "many" })), 0)
expect.logged("[CallLuaFile] failed call file fixtures/chunks/count_runs, err ")

expect.same({ Venrik.LoadModule("appload"), Venrik.LoadModule("unknown") }, { true, false })

local loaded = {}
Venrik.AddonLoadCallback(function(name) loaded[#loaded + 1] = name end)
expect.same({ Venrik.AddonLoadRetry("appload"), Venrik.AddonLoadRetry("unknown") }, { true, false })
expect.same(loaded, { "appload" })
Venrik.AddonLoadCallback(nil)
Venrik.AddonLoadRetry("appload")
expect.same(loaded, { "appload" })
expect.error("Converter : bad function", Venrik.AddonLoadCallback)
expect.error("Converter : bad function", Venrik.AddonLoadCallback, "appload")

Venrik.Log()
Venrik.LogNote(nil)
Venrik.Log("{kept}")
Venrik.LogError("{0}/{1} {2} {3:F1}", true, 2, nil, 0.26)
expect.same(Drive.logs(), {
  { type = "Note", text = "[LUA]" },
  { type = "Note", text = "[LUA]" },
  { type = "Note", text = "[LUA]{kept}" },
  { type = "Error", text = "[LUA]True/2 (nil) 0.3" },
})
expect.error("[SafeCall] : exception", Venrik.Log, "{1}", "only one")
Venrik.LogPerf("work", function() Venrik.Log("inside") end)
expect.logged("inside", "Perf [work]")
-- A failing function is logged, and the time still is; without a name nothing is timed.
Venrik.LogPerf("failing", function() error("no luck") end)
expect.logged("no luck", "Perf [failing]")
Venrik.LogPerf(nil, function() Venrik.Log("untimed") end)
expect.same(Drive.logs(), { { type = "Note", text = "[LUA]untimed" } })

local texture
Venrik.LoadAsset("FIXTURES/preload/7", function(asset) texture = asset end)
expect.same({ Venrik.Check(texture), Venrik.Check(0), Venrik.Check("") }, { true, false, true })
Venrik.UnloadAsset("fixtures/preload/7")
expect.same(Venrik.Check(texture), false)
expect.error("no luck", Venrik.LoadAsset, "fixtures/preload/7", function() error("no luck") end)
expect.error("invalid arguments to method: LoadAsset", Venrik.LoadAsset, "fixtures/preload/7")
Venrik.LoadAsset("fixtures/missing", function() error("called") end)
expect.logged("fixtures/missing")
expect.same(Venrik.CacheAsset("fixtures/absent"), nil)
expect.logged("MarkCache failed : fixtures/absent")
local cached = Venrik.CacheAsset("fixtures/preload/7")
expect.same(Venrik.Check(cached), true)

-- Only scene objects and their components have timer queues.
expect.same(select("#", Venrik._Internal_GetTimerQueue(cached)), 0)
expect.same(select("#", Venrik._Internal_GetTimerQueue()), 0)
expect.logged("timer queue self pointer is bad type : Texture = ", "timer queue self pointer is null")

-- An event's handler holds its value until another takes its place.
local held = setmetatable({}, { __mode = "v" })
for _, name in ipairs({ "first", "second" }) do
  held[name] = {}
  Venrik._Internal_InsertEvent(7, held[name])
end
collectgarbage("collect")
expect.same({ held.first, type(held.second) }, { nil, "table" })

-- The link's settings, and what counts as an address.
Venrik.SetGMConfig("colour", "blue")
expect.same(Venrik.GetGMConfig("colour"), "blue")
Venrik.SetGMConfig("colour", "")
expect.same(Venrik.GetGMConfig("colour"), nil)
Venrik.SetGMConfig("colour", "red")
Venrik.SetGMConfig("colour", nil)
expect.same(Venrik.GetGMConfig("colour"), nil)
local addresses = { ["127.0.0.1"] = true, ["::1"] = true, ["127.0.0"] = false, localhost = false, [""] = false }
for address, isAddress in pairs(addresses) do
  expect.same({ address, Venrik.StrIsIP(address) }, { address, isAddress })
end
Venrik.GMReconnect(true)
Venrik.GMReconnect(false, "localhost")
expect.same(Venrik.GetGMConnected(), false)

expect.same(select("#", Venrik.LoadLangFile("missing")), 0)
expect.logged("failed load ui lua text file")

expect.same(Venrik.Check(GameResident.GetBookFont("WORDART-TTF-ZH")), true)
expect.same(GameResident.GetBookFont("wordart-ttf-jp"), nil)
expect.no_errors()
