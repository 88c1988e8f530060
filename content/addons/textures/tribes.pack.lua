-- The pictures of the tribe map: every building of tribe_list at every level, each island's map and its icon.
--
--   tribes/<level id>     a building at that level, 1 to LEVELS; tribes/<building id> is its building site
--   tribes/<tribe id>     the island's round icon
--   tribes/<tribe id>-map the island, with the plots that its buildings stand on (tribes.spots)

local art = require("art")
local buildings = require("buildings")
local palette = require("palette")
local tribes = require("tribes")

local darker, lighter, mix = art.darker, art.lighter, art.mix

-- Shown at their own size, these have two pixels for each unit: put them under a parent of scale 0.5.
local SHARP = { scale = 2 }

local WIDTH, HEIGHT = unpack(tribes.MAP)
local SHORE = 520 -- where the island begins, from the top

local function clouds(look)
  local shapes = ""
  for i = 1, 7 do
    local x, y, size = math.random(0, WIDTH), math.random(40, SHORE - 180), 0.6 + 0.6 * math.random()
    shapes = shapes .. art.fill([[<g transform="translate($x $y) scale($size)" fill="#fff" opacity="$opacity">
      <ellipse cx="0" cy="0" rx="70" ry="22"/><circle cx="-22" cy="-14" r="26"/><circle cx="20" cy="-20" r="32"/>
      </g>]], { x = x, y = y, size = size, opacity = look.name == "starlight" and 0.12 or 0.55 })
  end
  for _ = 1, 60 do
    shapes = shapes .. ('<circle cx="%d" cy="%d" r="%.1f" fill="#fff" opacity="%.2f"/>'):format(math.random(0, WIDTH),
      math.random(0, SHORE - 120), 1 + 1.5 * math.random(), look.name == "starlight" and 0.8 or 0.25 * math.random())
  end
  return shapes
end

-- Lighter and darker patches, so that the land is not one flat colour.
local function patches(look)
  local shapes = ""
  for i = 1, 16 do
    local y = math.random(SHORE + 60, HEIGHT - 40)
    shapes = shapes .. ('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" opacity=".35"/>'):format(
      math.random(0, WIDTH), y, math.random(80, 200), math.random(20, 50),
      i % 2 == 0 and lighter(look.ground, 0.3) or darker(look.ground, 0.12))
  end
  return shapes
end

-- Far hills in the haze, then the sea, then the island, whose rim runs along the shore.
local function land(look)
  local haze = look.sky[#look.sky]
  local hills = ""
  for i = 0, 6 do
    hills = hills .. ('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>'):format(i * 270 + math.random(-40, 40),
      SHORE - 40, math.random(160, 240), math.random(50, 110), mix(look.ground, haze, 0.55))
  end
  local sea = mix(mix(palette.blue, palette.teal, 0.3), look.sky[2], 0.25)
  local rim = "M0 " .. SHORE
  for x = 0, WIDTH, 200 do
    rim = rim .. (" Q%d %d %d %d"):format(x + 100, SHORE - 30 + math.random(0, 20), x + 200, SHORE)
  end
  return hills .. art.gradient("sea", lighter(sea, 0.2), sea)
    .. ('<rect y="%d" width="%d" height="%d" fill="url(#sea)"/>'):format(SHORE - 40, WIDTH, 80)
    .. ('<path d="M0 %dH%d" stroke="#fff" stroke-width="3" stroke-dasharray="30 50" opacity=".4"/>'):format(
      SHORE - 16, WIDTH)
    .. art.gradient("land", lighter(look.ground, 0.12), look.ground, darker(look.ground, 0.12))
    .. ('<path d="%s V%d H0z" fill="%s" transform="translate(0 14)"/>'):format(rim, HEIGHT, darker(look.ground, 0.3))
    .. ('<path d="%s V%d H0z" fill="url(#land)"/>'):format(rim, HEIGHT) .. patches(look)
end

local function to_map(spot) return WIDTH / 2 + spot.x, HEIGHT / 2 - spot.y end

-- A worn path from each plot to the next, and a flat plot under each building.
local function plots(look, spots)
  local trail = ""
  for i = 2, #spots do
    local ax, ay = to_map(spots[i - 1])
    local bx, by = to_map(spots[i])
    trail = trail .. ("M%d %dQ%d %d %d %d"):format(ax, ay, (ax + bx) / 2, math.max(ay, by) + 60, bx, by)
  end
  local shapes = ('<path d="%s" fill="none" stroke="%s" stroke-width="34" stroke-linecap="round" opacity=".55"/>')
    :format(trail, lighter(look.ground, 0.35))
  for _, spot in ipairs(spots) do
    local x, y = to_map(spot)
    shapes = shapes .. ('<ellipse cx="%d" cy="%d" rx="118" ry="30" fill="%s" opacity=".35"/>'):format(x, y + 4,
      darker(look.ground, 0.2))
  end
  return shapes
end

local function props(look, spots)
  local places = {}
  for _ = 1, 90 do
    local x, y = math.random(20, WIDTH - 20), math.random(SHORE + 20, HEIGHT - 10)
    local free = true
    for _, spot in ipairs(spots) do
      local sx, sy = to_map(spot)
      if math.abs(x - sx) < 150 and y > sy - 230 and y < sy + 60 then free = false end
    end
    if free and #places < 34 then places[#places + 1] = { x, y } end
  end
  -- Those further down stand in front.
  table.sort(places, function(a, b) return a[2] < b[2] end)
  local shapes = ""
  for _, place in ipairs(places) do
    local size = 0.8 + 0.9 * (place[2] - SHORE) / (HEIGHT - SHORE)
    shapes = shapes .. buildings.PROPS[look.prop](look, place[1], place[2], size)
  end
  return shapes
end

local function map(look, spots)
  return art.svg(WIDTH, HEIGHT, art.gradient("sky", unpack(look.sky))
    .. ('<rect width="%d" height="%d" fill="url(#sky)"/>'):format(WIDTH, HEIGHT)
    .. clouds(look) .. land(look) .. plots(look, spots) .. props(look, spots))
end

-- The island's best building, in a round window on its sky.
local function icon(look)
  local size = 128
  return art.svg(size, size, art.gradient("sky", unpack(look.sky)) .. art.fill([[
    <clipPath id="round"><circle cx="64" cy="64" r="54"/></clipPath>
    <circle cx="64" cy="68" r="62" fill="$night" opacity=".3"/>
    <circle cx="64" cy="64" r="62" fill="$rim"/><circle cx="64" cy="64" r="57" fill="$edge"/>
    <g clip-path="url(#round)"><rect width="128" height="128" fill="url(#sky)"/>
      <g transform="translate(-10 -14) scale(0.62)">$building</g></g>
    <path d="M22 44A46 46 0 0 1 64 14" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"
      opacity=".45"/>]], {
    night = palette.night, rim = palette.gold, edge = darker(palette.gold, 0.35),
    building = buildings.body(look, 1, 4),
  }))
end

for _, tribe in ipairs(tribes.read(pack.read("mb/tribe_list.txt"))) do
  local look = assert(tribes.looks[tribe.id], "tribe_list has a tribe without a look: " .. tribe.id)
  pack.texture(("./tribes/%d"):format(tribe.id), icon(look), SHARP)
  -- Opaque, and large: in BC1 blocks it holds an eighth of the memory, and looks the same.
  pack.texture(("./tribes/%d-map"):format(tribe.id), map(look, tribes.spots(#tribe.buildings)), { compress = "bc1" })
  for number, building in ipairs(tribe.buildings) do
    for level = 0, math.max(buildings.LEVELS, tribe.levels[number]) do
      pack.texture(("./tribes/%d"):format(building + level),
        buildings.draw(look, number, math.min(level, buildings.LEVELS)), SHARP)
    end
  end
end
