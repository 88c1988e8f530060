-- The boot has waited for the sample's tables, and they agree with each other and with the texts.

local english = Venrik.LoadLangFile("text_app")
for _, offer in pairs(lua_mb.Get("store_list")) do
  assert(english[offer.cost], "no price text for " .. offer.cost)
end

local levels = lua_mb.Get("build_list")
local listed = 0
for id, tribe in pairs(lua_mb.Get("tribe_list")) do
  assert(english[tribe.Title:match("%.(.*)")], "no title for tribe " .. id)
  for _, entry in ipairs(tribe.BuildArgs) do
    local building, highest = entry:match("(%d+)-(%d+)")
    for level = 1, tonumber(highest) do
      assert(levels[building + level].Cost > 0)
      listed = listed + 1
    end
  end
end
assert(listed > 0 and listed == #levels)

-- A table whose ids do not ascend hides rows from the search.
for name, store in pairs(_PreloadMB) do
  local found = 0
  for id, row in ipairs(lua_mb.Get(name)) do
    if lua_mb.Get(name)[id] == row then found = found + 1 end
  end
  assert(found == store[3], name .. " is not sorted by id")
end

lua_mb.reload()
assert(lua_mb.Get("build_list") ~= levels and #lua_mb.Get("build_list") == listed)
