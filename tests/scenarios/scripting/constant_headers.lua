local constants = { kept = true, A = "old" }
expect.same(Venrik.LoadXCode(constants, "fixtures/headers/good"), true)
expect.same(constants, { kept = true, A = 10, M = -6, W = -1, S = 755, B = 0, C = 15, D = 16, E = 3, enumCount = 4 })
-- Each load starts afresh, so the names of the last one are no duplicates.
constants.A = "changed"
expect.same(Venrik.LoadXCode(constants, "fixtures/headers/good"), true)
expect.same(constants.A, 10)
expect.same({ Venrik.LoadXCode(nil, "fixtures/headers/good"), Venrik.LoadXCode({}, "missing") }, { false, false })

-- A header with an error stores nothing.
local untouched = {}
for name, reason in pairs({
  directive = "bad format.",
  comment = "unknown comment format.",
  unfinished = "missing token.",
  nameless = "bad enum value name.",
  stray = "bad enum",
  product = "bad value token.",
  twice = "dup name.",
  suffixes = "bad token.",
}) do
  expect.error(reason, Venrik.LoadXCode, untouched, "fixtures/headers/" .. name)
  expect.logged(reason)
end
expect.error("there is no constant B", Venrik.LoadXCode, untouched, "fixtures/headers/forward")
expect.no_errors()
expect.same(untouched, {})
