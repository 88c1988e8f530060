-- Every host function that a script can reach, called with missing, nil, wrong and hostile arguments. Each call
-- must return or raise a script error; the game must go on, and so must the work that the calls leave for later
-- frames. The functions are found by walking the tables that the host registered, from the globals.

-- Relative paths, the "../" among them, stay in the runner's scratch space.
Drive.enter_folder(Engine.Application.persistentDataPath .. "/../work")

-- Adverts, purchases and sharing answer in later frames, as they do in the game, so their answers meet the
-- hostile arguments too. An address to open is only recorded.
Drive.desktop_services()

-- Nothing listens here, and no other test uses it.
local LOOPBACK = "127.0.0.213"

-- Functions that are not called, and why.
local SKIPPED = {
  ["Engine.Application:Quit"] = "ends the process",
}

-- Functions whose arguments are tamed before the call, and how. A number reads as text too.
local function is_text(value) return type(value) == "string" or type(value) == "number" end
local function as_url(value)
  return is_text(value) and "http://" .. LOOPBACK .. ":1/" .. value or value
end
local function as_target(value)
  return is_text(value) and LOOPBACK .. ":" .. value or value
end
local function short_wait(value)
  return type(value) == "number" and value > 20 and 20 or value
end
local TAMED = {
  -- A text becomes a loopback address, so that no name is ever looked up.
  ["Venrik.NetWWWRequest"] = { as_url },
  -- The same, and the probe waits that long for its answer, on the real clock.
  ["Venrik.NetGetPing"] = { as_target, short_wait },
}

-- The standard libraries and the runner's own tables are not the host's.
local NOT_OURS = { _G, coroutine, debug, io, math, os, package, package.loaded, string, table, cjson, Drive, expect }

-- The host adds to `string`: its functions, made by the trampoline, carry upvalues, and Lua's own have none.
local library = {}
for _, module in ipairs(NOT_OURS) do
  for _, value in pairs(module) do
    local is_extension = module == string and debug.getinfo(value, "u").nups > 0
    if type(value) == "function" and not is_extension then library[value] = true end
  end
end

local function is_ours(value)
  return type(value) == "function" and debug.getinfo(value, "S").what == "C" and not library[value]
end

local function sorted_keys(t)
  local keys = {}
  for key in next, t do keys[#keys + 1] = key end
  table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
  return keys
end

-- Every table reachable from the globals, breadth first, with the table it was found in.
local seen, tables = {}, {}
for _, module in ipairs(NOT_OURS) do seen[module] = true end
seen[string] = nil
local function visit(t, path, parent, is_meta)
  if seen[t] then return end
  seen[t] = true
  tables[#tables + 1] = { table = t, path = path, parent = parent, is_meta = is_meta }
end
for _, name in ipairs(sorted_keys(_G)) do
  if type(_G[name]) == "table" then visit(_G[name], name) end
end
-- The class of arrays has no table of its own, only the metatable of its handles.
visit(debug.getmetatable(("ab"):ToByteArray()), "Array", nil, true)
local i = 1
while tables[i] do
  local entry = tables[i]
  for _, key in ipairs(sorted_keys(entry.table)) do
    local value = rawget(entry.table, key)
    if type(value) == "table" then visit(value, entry.path .. "." .. tostring(key), entry) end
  end
  local meta = debug.getmetatable(entry.table)
  if type(meta) == "table" then visit(meta, entry.path .. "#", entry, true) end
  i = i + 1
end

-- A class's members are in the metatable that its table shares with its handles. A metatable is named for its class.
local class_of = {}
for _, entry in ipairs(tables) do
  local meta = debug.getmetatable(entry.table)
  if not entry.is_meta and type(meta) == "table" and not class_of[meta] then
    class_of[meta] = { table = entry.table, path = entry.path }
  end
end

local functions, found_in = {}, {}
for _, entry in ipairs(tables) do
  local class = entry.is_meta and class_of[entry.table]
  local holder = class
  if not class and entry.parent and entry.parent.is_meta then
    holder = class_of[entry.parent.table]  -- a property's getter and setter
  end
  for _, key in ipairs(sorted_keys(entry.table)) do
    local fn = rawget(entry.table, key)
    if is_ours(fn) and not library[fn] then
      library[fn] = true
      local name = class and class.path .. ":" .. tostring(key) or entry.path .. "." .. tostring(key)
      functions[#functions + 1] = { fn = fn, name = name, class = holder and holder.table }
      found_in[entry.table] = (found_in[entry.table] or 0) + 1
    end
  end
end

local named = {}
for _, entry in ipairs(functions) do named[entry.name] = true end
for _, exceptions in ipairs({ SKIPPED, TAMED }) do
  for name in pairs(exceptions) do assert(named[name], name .. " is gone: its exception must go too") end
end

-- A module that stops registering must not go unnoticed.
local KNOWN = {
  "Venrik", "Venrik.CONST", "Venrik.MB", "LocalSave", "LevelManager", "ScoreManager", "BoosterManager",
  "TutorialManager", "RankManager", "GameResident", "uGUI", "NGUIPopup", "ScrollView", "string",
  "Engine.Object", "Engine.GameObject", "Engine.Component", "Engine.Transform", "Engine.Time", "Engine.Screen",
  "Engine.Application", "Engine.PlayerPrefs", "HTTPRequest", "LuaCSFrame", "FontString", "Slider",
  "TextureGraphic", "InputField", "DragDropItem", "CheckButton", "ScrollSurface", "ScrollObjects",
  "ScrollEndless", "NGUILazyTexture", "NGUIHttpTexture",
}
for _, path in ipairs(KNOWN) do
  local module = _G
  for part in path:gmatch("[^.]+") do module = type(module) == "table" and rawget(module, part) or nil end
  expect.same({ path, type(module) }, { path, "table" })
  local count = (found_in[module] or 0) + (found_in[debug.getmetatable(module)] or 0)
  expect.differs({ path, count }, { path, 0 })
end

-- Live handles to call the members of a class on: for each function, a copy of an object of the first screen.
local root = uGUI.GetNGUIParent()
local COMPONENT = Engine.Component.GetClassType()
local function components(object)
  local found, list = object:GetComponentsInChildren(COMPONENT, true), {}
  for k = 0, found.Length - 1 do list[#list + 1] = found[k] end
  return list
end
-- The fixture frames and a pager's page hold one of every widget class between them.
for _, name in ipairs({ "Gallery", "Scrolling" }) do
  uGUI.CreateFrame(name, Venrik.CacheAsset("fixtures/" .. name))
end
Engine.Object.Instantiate(Venrik.CacheAsset("fixtures/Page"), root)
Drive.frames(2)
-- The first object of each class, and of each of its bases, but not the root itself.
local originals = {}
for _, component in ipairs(components(root)) do
  local meta = debug.getmetatable(component)
  while class_of[meta] and not Engine.Object.Equals(component.gameObject, root) do
    originals[class_of[meta].table] = originals[class_of[meta].table] or component
    meta = debug.getmetatable(meta)
  end
end
assert(originals[FontString], "the first screen has a label")
originals[Engine.GameObject] = originals[FontString].gameObject

local scratch
local function scratch_parent()
  if not Venrik.Check(scratch) then scratch = Engine.GameObject("hostile arguments", uGUI.GetNGUIParent()) end
  return scratch
end

-- A class of static members, or one with nothing to copy, gets its own table.
local function live(class)
  if class == HTTPRequest then return Venrik.NetWWWRequest(as_url(""), nil, nil, nil) end
  local original = originals[class]
  if not Venrik.Check(original) then return class end
  local copy = Engine.Object.Instantiate(original.gameObject, scratch_parent())
  if class == Engine.GameObject then return copy end
  for _, component in ipairs(components(copy)) do
    if debug.getmetatable(component) == debug.getmetatable(original) then return component end
  end
end

-- A handle of each kind that no member expects, and handles whose objects are gone.
local other_class = Engine.GameObject("hostile other", root)
local gone = Engine.GameObject("hostile gone", root)
local gone_label = live(FontString)
Engine.Object.Destroy(gone)
Engine.Object.Destroy(gone_label)
Drive.frames(2)
assert(not Venrik.Check(gone) and not Venrik.Check(gone_label))

local function list(...) return { n = select("#", ...), ... } end
local HOSTILE = list(
  nil, true, false, 0, -1, 0.5, 2 ^ 31, -2 ^ 63, 1e300, -1e300, math.huge, 0 / 0,
  "", ("x"):rep(70000), "a\0b", "../hostile", LOOPBACK, "{0}{1}%s%n",
  {}, { 1, "two", x = 1, [0] = false }, function() error("hostile callback") end, coroutine.create(function() end),
  other_class, other_class.transform, ("ab"):ToByteArray(), gone, gone_label
)
local POSITIONS = 4

local function argument_rows(self)
  local rows = { { n = 0 }, { n = 1 } }
  for _, base in ipairs({ { n = POSITIONS }, { self or "hostile", "hostile", 1, 2, n = POSITIONS } }) do
    for position = 1, POSITIONS do
      for v = 1, HOSTILE.n do
        local row = { unpack(base, 1, POSITIONS) }
        row.n, row[position] = POSITIONS, HOSTILE[v]
        rows[#rows + 1] = row
      end
    end
  end
  return rows
end

local function tame(row, tamers)
  for position, tamer in pairs(tamers) do row[position] = tamer(row[position]) end
  return row
end

local calls, called = 0, 0
local BATCH = 10
for index, entry in ipairs(functions) do
  if not SKIPPED[entry.name] then
    called = called + 1
    io.stderr:write("hostile arguments to ", entry.name, "\n")  -- names the culprit of a hang
    local tamers = TAMED[entry.name] or {}
    local self = entry.class and live(entry.class)
    for _, row in ipairs(argument_rows(self)) do
      tame(row, tamers)
      local succeeded, problem = pcall(entry.fn, unpack(row, 1, row.n))
      if not succeeded and type(problem) ~= "string" then
        error(("%s raised a %s"):format(entry.name, type(problem)))
      end
      calls = calls + 1
    end
  end
  -- The timers, routines and tweens that the calls started run outside the protected calls.
  Drive.frames(1)
  if index % BATCH == 0 then
    if Venrik.Check(scratch) then Engine.Object.Destroy(scratch) end
    Drive.logs()
    Drive.events()
    Drive.native_calls()
  end
end
Drive.seconds(5)

io.stderr:write(("hostile arguments: %d functions, %d calls\n"):format(called, calls))
expect.differs(called, 0)
assert(Venrik.Check(uGUI.GetNGUIParent()), "the interface is still there")
