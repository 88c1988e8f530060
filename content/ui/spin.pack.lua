-- The lucky wheel's atlas. The disc turns inside the rim, which holds the bulbs; the pointer hangs over the top.
-- The middle of the disc's first prize is straight up, and each next one is 45 degrees further on.

local art = require("art")
local palette = require("palette")

local darker, lighter = art.darker, art.lighter

local ATLAS = "ui/spin"
pack.atlas(ATLAS, { lazy = true })

local PRIZES = 8
local BULBS = 16

local function sprite(name, width, height, body, settings)
  pack.sprite(ATLAS, name, art.svg(width, height, body, palette), settings)
end

local function polar(centre, radius, degrees)
  local a = math.rad(degrees)
  return centre + radius * math.sin(a), centre - radius * math.cos(a)
end

local function disc()
  local size, r = 520, 256
  local c = size / 2
  local colours = {
    palette.red, palette.yellow, palette.blue, palette.green, palette.pink, palette.orange, palette.teal,
    art.mix(palette.violet, palette.lilac, 0.4),
  }
  local shapes = ('<circle cx="%g" cy="%g" r="%g" fill="%s"/>'):format(c, c, r, palette.white)
  local half = 180 / PRIZES
  for i = 0, PRIZES - 1 do
    local colour = colours[i % #colours + 1]
    local ax, ay = polar(c, r - 4, i * 360 / PRIZES - half)
    local bx, by = polar(c, r - 4, i * 360 / PRIZES + half)
    local ix, iy = polar(c, r - 40, i * 360 / PRIZES - half)
    local jx, jy = polar(c, r - 40, i * 360 / PRIZES + half)
    shapes = shapes
      .. ('<path d="M%g %gL%.1f %.1fA%g %g 0 0 1 %.1f %.1fz" fill="%s"/>'):format(c, c, ax, ay, r - 4, r - 4, bx, by,
        colour)
      .. ('<path d="M%.1f %.1fA%g %g 0 0 1 %.1f %.1fL%.1f %.1fA%g %g 0 0 0 %.1f %.1fz" fill="%s"/>'):format(ax, ay,
        r - 4, r - 4, bx, by, jx, jy, r - 40, r - 40, ix, iy, lighter(colour, 0.25))
  end
  for i = 0, PRIZES - 1 do
    local x, y = polar(c, r - 2, i * 360 / PRIZES + half)
    local px, py = polar(c, r - 14, i * 360 / PRIZES + half)
    shapes = shapes .. ('<path d="M%g %gL%.1f %.1f" stroke="#fff" stroke-width="6" stroke-linecap="round"/>'):format(
      c, c, x, y)
      .. ('<circle cx="%.1f" cy="%.1f" r="7" fill="%s" stroke="%s" stroke-width="2"/>'):format(px, py, palette.gold,
        darker(palette.gold, 0.4))
  end
  return shapes .. ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="5"/>'):format(c, c, r - 2,
    darker(palette.gold, 0.2))
    .. ('<circle cx="%g" cy="%g" r="70" fill="%s" opacity=".25"/>'):format(c, c + 4, palette.night)
end
sprite("wheel_disc", 520, 520, disc())

local function rim()
  local size = 600
  local c = size / 2
  local sockets = ""
  for i = 0, BULBS - 1 do
    local x, y = polar(c, 278, i * 360 / BULBS)
    sockets = sockets .. ('<circle cx="%.1f" cy="%.1f" r="11" fill="%s"/>'):format(x, y, palette.night)
  end
  return art.gradient("band", "#8f7be6", palette.violet, palette.dusk) .. art.fill([[
    <path fill-rule="evenodd" fill="$night" opacity=".4" transform="translate(0 8)" d="$ring"/>
    <path fill-rule="evenodd" fill="url(#band)" stroke="$gold" stroke-width="6" d="$ring"/>
    <circle cx="$c" cy="$c" r="258" fill="none" stroke="$dark" stroke-width="6"/>
    <path d="M90 150A250 250 0 0 1 230 40" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"
      opacity=".3"/>]], { c = c, night = palette.night, gold = palette.gold,
    ring = ("M%d 4a296 296 0 1 1 0 592a296 296 0 1 1 0-592zM%d 42a258 258 0 1 0 0 516a258 258 0 1 0 0-516z")
      :format(c, c),
    dark = darker(palette.violet, 0.5) }) .. sockets
end
sprite("wheel_rim", 600, 600, rim())

for name, lit in pairs({ bulb_on = true, bulb_off = false }) do
  local colour = lit and palette.yellow or "#8c7fb3"
  sprite(name, 32, 32, (lit and art.halo("g", palette.yellow, 0.9) .. '<circle cx="16" cy="16" r="16" fill="url(#g)"/>'
    or "") .. ('<circle cx="16" cy="16" r="8" fill="%s" stroke="#fff" stroke-width="2"/>'):format(colour)
    .. '<circle cx="13.5" cy="13.5" r="2.5" fill="#fff" opacity=".8"/>')
end

-- It turns about the gem at its top.
sprite("wheel_pointer", 80, 112, [[<path d="M40 108L10 36a30 30 0 1 1 60 0z" transform="translate(0 4)"
  fill="$night" opacity=".3"/>
  <path d="M40 108L10 36a30 30 0 1 1 60 0z" fill="$red" stroke="#fff" stroke-width="5" stroke-linejoin="round"/>
  <path d="M40 96L20 40" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".3"/>
  <g transform="translate(22 12) scale(0.56)">]] .. art.GEM .. "</g>", { pivot = { 0.5, 0.7 } })

sprite("wheel_hub", 150, 156, art.gradient("g", "#ffe98a", palette.gold, "#ffa62b") .. [[
  <circle cx="75" cy="83" r="72" fill="$night" opacity=".35"/>
  <circle cx="75" cy="78" r="72" fill="#d9741a"/>
  <circle cx="75" cy="72" r="70" fill="url(#g)" stroke="#fff" stroke-width="5"/>
  <path d="M25 58C36 14 114 14 125 58Q75 40 25 58z" fill="#fff" opacity=".35"/>]])

sprite("wheel_stand", 300, 140, art.gradient("g", "#8f7be6", palette.violet, palette.dusk) .. [[
  <path d="M110 0h80l60 120H50z" fill="url(#g)" stroke="$lilac" stroke-width="5" stroke-linejoin="round"/>
  <rect x="20" y="108" width="260" height="30" rx="15" fill="$violet" stroke="$lilac" stroke-width="5"/>
  <path d="M128 16h44" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".3"/>]])

-- The plate that a prize that has been won stands on, with its count, over the middle of the wheel: wide enough to
-- hide the slots' counts, so that only the prize's own shows, and narrow enough to leave their pictures in view.
sprite("prize_plate", 256, 256, art.gradient("g", "#8f7be6", palette.violet, palette.dusk) .. [[
  <circle cx="128" cy="131" r="123" fill="$night" opacity=".4"/>
  <circle cx="128" cy="126" r="120" fill="url(#g)" stroke="$gold" stroke-width="6"/>
  <circle cx="128" cy="126" r="105" fill="none" stroke="#fff" stroke-width="3" opacity=".25"/>]])

-- Rays of light behind a prize that has been won.
local rays = ""
for i = 0, 11 do
  local ax, ay = polar(200, 200, i * 30 - 7)
  local bx, by = polar(200, 200, i * 30 + 7)
  rays = rays .. ('<path d="M200 200L%.1f %.1fL%.1f %.1fz" fill="url(#fade)"/>'):format(ax, ay, bx, by)
end
sprite("rays", 400, 400, [[<radialGradient id="fade" cx="200" cy="200" r="200" gradientUnits="userSpaceOnUse">
  <stop stop-color="$yellow" stop-opacity=".9"/><stop offset="1" stop-color="$yellow" stop-opacity="0"/>
  </radialGradient>]] .. rays)
