-- The pictures of the shop's offers, from the smallest to the largest: piles of gems (STORE-02 to STORE-06) and
-- chests of gems and boosters (STORE-PACK-01 to STORE-PACK-05). They have two pixels for each unit, so show them
-- under a parent of scale 0.5 where the shop sizes them to their texture.

local art = require("art")
local palette = require("palette")

local darker, lighter = art.darker, art.lighter
local SHARP = { scale = 2 }

local function gem(x, y, size)
  return ('<g transform="translate(%g %g) scale(%g)">%s</g>'):format(x - 32 * size, y - 32 * size, size, art.GEM)
end

local function sparkles(places)
  local shapes = ""
  for _, place in ipairs(places) do
    shapes = shapes .. ('<path transform="translate(%g %g) scale(%g)" fill="#fff" d="M0-10Q1-1 10 0Q1 1 0 10Q-1 1'
      .. '-10 0Q-1-1 0-10z"/>'):format(unpack(place))
  end
  return shapes
end

-- Rows of gems, widest at the bottom; `rows` counts the gems of each row, from the top.
local function pile(rows, size)
  local shapes = ('<ellipse cx="80" cy="124" rx="%g" ry="10" fill="%s" opacity=".3"/>'):format(30 + 12 * #rows,
    palette.night)
  local y = 106 - (#rows - 1) * 24 * size
  for _, count in ipairs(rows) do
    for i = 1, count do shapes = shapes .. gem(80 + (i - (count + 1) / 2) * 34 * size, y, size * 0.8) end
    y = y + 24 * size
  end
  return shapes
end

local PILES = {
  { { 1 }, 1.3 }, { { 1, 2 }, 1.1 }, { { 1, 2, 3 }, 0.95 }, { { 2, 3, 4 }, 0.85 }, { { 1, 2, 3, 4 }, 0.85 },
}
for number, plan in ipairs(PILES) do
  local glow = number >= 4
    and art.halo("glow", palette.gold, 0.6) .. '<circle cx="80" cy="78" r="76" fill="url(#glow)"/>' or ""
  local shine = number >= 3 and sparkles({ { 28, 40, 0.9 }, { 134, 30, 1.2 }, { 126, 92, 0.7 } }) or ""
  pack.texture(("./STORE-%02d"):format(number + 1), art.svg(160, 136, glow .. pile(plan[1], plan[2]) .. shine), SHARP)
end

-- A chest; `size` from 0 to 1, and the colour of its wood and of its bands.
local function chest(size, wood, band, gems)
  local width, height = 96 + 56 * size, 60 + 30 * size
  local x, y = 100 - width / 2, 150 - height
  local lid = height * 0.45
  local spill = ""
  for i = 1, gems do
    spill = spill .. gem(x + width * (0.12 + 0.76 * (i - 0.5) / gems), y + lid * 0.5 - 8 - (i % 2) * 10,
      0.5 + 0.15 * size)
  end
  return art.fill([[<ellipse cx="100" cy="152" rx="$rx" ry="10" fill="$night" opacity=".3"/>
    <path d="M$x $lidBottom v-$lidRise a$half $lidHeight 0 0 1 $width 0 v$lidRise z" fill="$light" stroke="$dark"
      stroke-width="4" stroke-linejoin="round" transform="rotate(-8 $x $lidBottom) translate(0 -10)"/>
    $spill
    <rect x="$x" y="$body" width="$width" height="$bodyHeight" rx="10" fill="$wood" stroke="$dark" stroke-width="4"/>
    <rect x="$bandLeft" y="$body" width="16" height="$bodyHeight" rx="3" fill="$band" stroke="$dark" stroke-width="3"/>
    <rect x="$bandRight" y="$body" width="16" height="$bodyHeight" rx="3" fill="$band" stroke="$dark" stroke-width="3"/>
    <rect x="$lockX" y="$lockY" width="24" height="26" rx="6" fill="$gold" stroke="$dark" stroke-width="3"/>
    <circle cx="100" cy="$keyhole" r="3.5" fill="$dark"/>]], {
    rx = width / 2 + 10, night = palette.night, spill = spill, x = x, width = width, wood = wood,
    dark = darker(wood, 0.5), light = lighter(wood, 0.15), body = y + lid * 0.5, bodyHeight = height - lid * 0.5,
    lidBottom = y + lid * 0.5 + 4, lidRise = lid * 0.3, half = width / 2, lidHeight = lid * 0.7,
    band = band, bandLeft = x + width * 0.18, bandRight = x + width * 0.82 - 16, gold = palette.gold,
    lockX = 88, lockY = y + lid * 0.5 + 6, keyhole = y + lid * 0.5 + 18,
  })
end

local WOOD = art.mix(palette.orange, palette.ink, 0.45)
local CHESTS = {
  { 0, WOOD, "#c9c3d9", 2 }, { 0.25, WOOD, palette.gold, 3 }, { 0.5, palette.teal, palette.gold, 4 },
  { 0.75, palette.violet, palette.gold, 5 }, { 1, palette.red, palette.gold, 6 },
}
for number, plan in ipairs(CHESTS) do
  -- Beside the widest chest, lid and all, so that no sparkle cuts into one.
  local shine = number >= 3 and sparkles({ { 12, 36, 0.9 }, { 186, 26, 1.1 }, { 186, 108, 0.7 } }) or ""
  local glow = number == #CHESTS and art.halo("glow", palette.gold, 0.5) .. '<circle cx="100" cy="96" r="96" '
    .. 'fill="url(#glow)"/>' or ""
  pack.texture(("./STORE-PACK-%02d"):format(number), art.svg(200, 168, glow .. chest(unpack(plan)) .. shine), SHARP)
end
