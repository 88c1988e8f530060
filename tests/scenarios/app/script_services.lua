-- Protected calls, log lines and assets, as scripts use them.
expect.no_errors()

expect.same({ Venrik.PCall(function(a, b) return b, a, 3 end, 1, 2) }, { true, 2, 1, 3 })
local succeeded, message = Venrik.PCall(error, "no luck")
expect.same(succeeded, false)
expect.contains(message, "stack traceback")
expect.same((Venrik.PCall()), false)
expect.logged("[PCall] failed : no luck", "attempt to call a nil value")

local environment = {}
Venrik.PCallLuaFile("lua/src/appload", nil, environment)
expect.same(type(environment.Load), "function")
expect.same(select("#", Venrik.PCallLuaFile("lua/src/missing")), 0)
expect.logged("failed open file lua/src/missing")

local loaded = {}
Venrik.AddonLoadCallback(function(name) loaded[#loaded + 1] = name end)
expect.same({ Venrik.AddonLoadRetry("appload"), Venrik.AddonLoadRetry("unknown") }, { true, false })
expect.same(loaded, { "appload" })

Venrik.Log("{kept}")
Venrik.LogError("{0}/{1} {2} {3:F1}", true, 2, nil, 0.26)
expect.same(Drive.logs(), {
  { type = "Note", text = "[LUA]{kept}" },
  { type = "Error", text = "[LUA]True/2 (nil) 0.3" },
})
expect.error("[SafeCall] : exception", Venrik.Log, "{1}", "only one")
Venrik.LogPerf("work", function() Venrik.Log("inside") end)
expect.logged("inside", "Perf [work]")

local texture
Venrik.LoadAsset("FIXTURES/preload/7", function(asset) texture = asset end)
expect.same({ Venrik.Check(texture), Venrik.Check(0), Venrik.Check("") }, { true, false, true })
Venrik.UnloadAsset("fixtures/preload/7")
expect.same(Venrik.Check(texture), false)
expect.error("no luck", Venrik.LoadAsset, "fixtures/preload/7", function() error("no luck") end)
expect.error("invalid arguments to method: LoadAsset", Venrik.LoadAsset, "fixtures/preload/7")

expect.same(Venrik.Check(GameResident.GetBookFont("WORDART-TTF-ZH")), true)
expect.same(GameResident.GetBookFont("wordart-ttf-jp"), nil)
expect.no_errors()
