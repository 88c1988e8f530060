-- options: --size 1080x2340
-- options: --size 1536x2048
-- The pictures of the lobby and the tribes: every one that the tables and the game name is there, and each sheet of
-- the gallery is drawn to lobby-art-SHEET-WIDTHxHEIGHT.png in the working folder, to be looked at.

local function loads(name)
  local asset
  Venrik.LoadAsset(name, function(loaded) asset = loaded end)
  return asset ~= nil
end

local function missing(names)
  local absent = {}
  for _, name in ipairs(names) do
    if not loads(name) then absent[#absent + 1] = name end
  end
  return absent
end

-- What the tables point at: each level's building and each island's icon; and what the shop and the wheel ask
-- for by name. The sprites that the game and store_list name by themselves are on the sheets.
local pictures = {}
for _, row in pairs(lua_mb.Get("build_list")) do pictures[#pictures + 1] = row.IconAddr end
for _, row in pairs(lua_mb.Get("tribe_list")) do pictures[#pictures + 1] = row.IconAddr end
assert(#pictures > 30, "the tables name the tribes' pictures")
for number = 2, 6 do pictures[#pictures + 1] = ("addons/textures/STORE-%02d"):format(number) end
for number = 1, 5 do pictures[#pictures + 1] = ("addons/textures/STORE-PACK-%02d"):format(number) end
expect.same(missing(pictures), {})
expect.same(missing({ "addons/textures/tribes/110199" }), { "addons/textures/tribes/110199" })
Drive.logs()

local gallery
Venrik.LoadAsset("fixtures/LobbyArt", function(template) gallery = uGUI.CreateFrame("LobbyArt", template) end)
gallery.Component:SetFrameStrata("FULLSCREEN")
gallery.Component:Show()
Text.localize(gallery.gameObject)

local size = ("%dx%d"):format(Engine.Screen.width, Engine.Screen.height)
local root = gallery.gameObject
local function take(names, suffix)
  for _, name in ipairs(names) do
    local sheet = root:GO_Find(name)
    sheet:SetActive(true)
    Drive.frames(3)
    Drive.screenshot(("lobby-art-%s%s-%s.png"):format(name, suffix, size))
    sheet:SetActive(false)
  end
end

local sheets = { "Stage", "Shop", "Buildings", "Spin", "Settings" }
for _, tribe in pairs(lua_mb.Get("tribe_list")) do
  sheets[#sheets + 1] = "Island" .. tribe.id
  sheets[#sheets + 1] = "Levels" .. tribe.id
end
take(sheets, "")
-- The labels in the other language, over the same art.
Text.set_language("zh_cn")
take({ "Shop", "Buildings", "Settings" }, "-zh")
expect.no_errors()
