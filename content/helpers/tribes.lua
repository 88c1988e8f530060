-- The five islands of the tribe map: their looks, and where their buildings stand.
--
-- A look names its colours, all mixed from the one palette, and the shapes that its buildings take:
--   wall, roof, tower      colours of walls, main roofs and the roofs of towers
--   pattern                what the walls are made of: planks, stones, blocks, adobe or shells
--   top, spire             the shape of main roofs and of towers' roofs (see buildings.lua)
--   ground, grass, prop    the land that everything stands on, and what grows there
--   flag                   the colour of banners and awnings
--   plans, stretch         which plans its buildings follow, in order, and how tall they stand
--   sky                    the map's sky, from top to bottom

local art = require("art")
local palette = require("palette")

local mix, lighter, darker = art.mix, art.lighter, art.darker

local tribes = {}

tribes.looks = {
  [110] = {
    plans = { "house", "mill", "tower", "hall", "gate", "temple" }, stretch = 1,
    name = "meadow",
    wall = mix(palette.orange, palette.sand, 0.55), pattern = "planks",
    roof = mix(palette.red, palette.orange, 0.2), top = "peak",
    tower = mix(palette.red, palette.orange, 0.2), spire = "cone",
    ground = mix(palette.green, palette.teal, 0.25), grass = lighter(palette.green, 0.25), prop = "tree",
    flag = palette.yellow,
    sky = { "#2a4fa3", "#4f8fd6", "#9fd6ef", "#e6f7d0" },
  },
  [120] = {
    plans = { "house", "tower", "gate", "temple", "hall", "mill" }, stretch = 1,
    name = "coral",
    wall = mix(palette.pink, palette.paper, 0.62), pattern = "shells",
    roof = mix(palette.teal, palette.blue, 0.25), top = "shell",
    tower = mix(palette.teal, palette.blue, 0.25), spire = "conch",
    ground = mix(palette.sand, palette.horizon, 0.25), grass = mix(palette.teal, palette.green, 0.3), prop = "palm",
    flag = palette.pink,
    sky = { "#153a7a", "#1f7fb0", "#5fd0d6", "#ffe3c4" },
  },
  [130] = {
    plans = { "house", "temple", "gate", "tower", "hall", "mill" }, stretch = 0.85,
    name = "dunes",
    wall = mix(palette.sand, palette.horizon, 0.45), pattern = "adobe",
    roof = mix(palette.teal, palette.green, 0.15), top = "flat",
    tower = palette.gold, spire = "onion",
    ground = mix(palette.gold, palette.orange, 0.35), grass = mix(palette.green, palette.gold, 0.35), prop = "cactus",
    flag = palette.teal,
    sky = { "#5a2a6e", "#c2517a", "#ff9a62", "#ffe29a" },
  },
  [140] = {
    plans = { "house", "tower", "hall", "mill", "temple", "gate" }, stretch = 1.06,
    name = "frost",
    wall = mix(palette.blue, palette.white, 0.72), pattern = "blocks",
    roof = mix(palette.blue, palette.violet, 0.35), top = "steep",
    tower = mix(palette.blue, palette.violet, 0.35), spire = "cone",
    ground = mix(palette.white, palette.lilac, 0.2), grass = mix(palette.blue, palette.white, 0.55), prop = "fir",
    flag = palette.red,
    sky = { "#141c55", "#2c47a3", "#6fa0e8", "#dcecff" },
  },
  [150] = {
    plans = { "temple", "tower", "house", "hall", "gate", "mill" }, stretch = 1,
    name = "starlight",
    wall = mix(palette.lilac, palette.white, 0.25), pattern = "stones",
    roof = palette.gold, top = "tiers",
    tower = mix(palette.pink, palette.violet, 0.3), spire = "crystal",
    ground = mix(palette.violet, palette.dusk, 0.45), grass = mix(palette.lilac, palette.pink, 0.3), prop = "crystal",
    flag = palette.gold,
    sky = { palette.night, palette.dusk, "#6b4fc8", "#c99df0" },
  },
}

-- The outline that every shape of a look is drawn with.
function tribes.outline(colour) return darker(colour, 0.62) end

-- The map of an island is this many units wide and high: wider than any screen, so that it can be dragged, and as
-- high as the tallest.
tribes.MAP = { 1600, 1600 }

-- Where the buildings of an island with `count` of them stand on its map: the middles of their ground, in units
-- from the map's middle, y upwards. Those further up are further back.
local SPOTS = { { -560, -200 }, { -250, 20 }, { 40, -250 }, { 320, 40 }, { 590, -190 }, { -10, 200 } }

function tribes.spots(count)
  local spots = {}
  for i = 1, count do
    -- Fewer buildings spread over the same land.
    local spread = math.min(1, 0.8 + 0.2 * (count - 3) / (#SPOTS - 3))
    spots[i] = { x = SPOTS[i][1] * spread, y = SPOTS[i][2] }
  end
  return spots
end

-- The tribes of tribe_list, in its order: {id =, buildings = {building ids}, levels = {maximum levels}}.
function tribes.read(text)
  local list = {}
  for line in text:gmatch("[^\r\n]+") do
    local id, args = line:match("^(%d+)\t[^\t]*\t[^\t]*\t([^\t]*)")
    if id then
      local tribe = { id = tonumber(id), buildings = {}, levels = {} }
      for building, level in args:gmatch("(%d+)%s*%-%s*(%d+)") do
        tribe.buildings[#tribe.buildings + 1] = tonumber(building)
        tribe.levels[#tribe.levels + 1] = tonumber(level)
      end
      list[#list + 1] = tribe
    end
  end
  return list
end

return tribes
