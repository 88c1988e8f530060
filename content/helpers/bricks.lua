-- The pictures of the bricks. A look draws the same bricks as sweets or as cut stones.

local art = require("art")
local palette = require("palette")

local bricks = { CELL = 61, COLOURS = { "Blue", "Red", "Pink", "Yellow", "Green" } }

local CELL = bricks.CELL

-- Every colour has a mark of its own, for players who cannot tell the colours apart.
local MARKS = {
  Blue = "M0-13C5-6 10-1 10 4A10 9.5 0 0 1-10 4C-10-1-5-6 0-13z",
  Red = "M0 12C-17 1-13-11-6-11Q-2-11 0-6Q2-11 6-11C13-11 17 1 0 12z",
  Pink = "M-5-5A6 6.5 0 1 1 5-5A6.5 6 0 1 1 5 5A6 6.5 0 1 1-5 5A6.5 6 0 1 1-5-5z",
  Yellow = "M0-12.5l3.8 8 8.7 1.2-6.4 6 1.6 8.7L0 7.2l-7.7 4.2 1.6-8.7-6.4-6 8.7-1.2z",
  Green = "M-10 11C-14-5-4-12 11-11C13 4 5 13-7 10L3-3z",
}
local BOLT = "M4-17L-10 3h8l-3 14L10-4H2z"

local function each_cell(length, draw)
  local shapes = ""
  for cell = 1, length do
    shapes = shapes .. ('<g transform="translate(%g 28)">%s</g>'):format((cell - 0.5) * CELL, draw)
  end
  return shapes
end

local function embossed(outline, light, dark)
  return art.fill([[<g stroke-width="2" stroke-linejoin="round">
    <path d="$outline" transform="translate(0 2)" fill="$dark" stroke="$dark"/>
    <path d="$outline" fill="$light" stroke="$light"/></g>]], { outline = outline, light = light, dark = dark })
end

local function sweet(length, colour)
  return art.slab(1.5, 1.5, length * CELL - 3, CELL - 3, 13, colour)
    .. '<path d="M9 15q1-6 7-7" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".8"/>'
end

local function stone(length, colour)
  local right = length * CELL - 2
  return art.gradient("face", art.lighter(colour, 0.1), art.darker(colour, 0.16)) .. art.fill([[
    <clipPath id="edge"><rect x="2" y="2" width="$width" height="57" rx="8"/></clipPath>
    <g clip-path="url(#edge)"><rect width="100%" height="100%" fill="$side"/>
      <path d="M2 2H$right l-9 8H11z" fill="$top"/><path d="M2 2l9 8v38L2 59z" fill="$left"/>
      <path d="M2 59H$right l-9-11H11z" fill="$bottom"/></g>
    <rect x="11" y="10" width="$face" height="38" rx="2" fill="url(#face)"/>
    <path d="M11 10h16L11 30z" fill="#fff" opacity=".25"/>
    <rect x="2" y="2" width="$width" height="57" rx="8" fill="none" stroke="$edge" stroke-width="1.5"/>]], {
    right = right, width = right - 2, face = right - 20, top = art.lighter(colour, 0.55),
    left = art.lighter(colour, 0.22), side = art.darker(colour, 0.28), bottom = art.darker(colour, 0.45),
    edge = art.darker(colour, 0.7),
  })
end

bricks.looks = { sweet = sweet, stone = stone }

local function picture(length, body) return art.svg(length * CELL, CELL, body) end

function bricks.coloured(look, length, name)
  local colour = palette[name:lower()]
  local mark = embossed(MARKS[name], art.lighter(colour, 0.88), art.darker(colour, 0.3))
  return picture(length, look(length, colour) .. each_cell(length, mark))
end

function bricks.electric(look, length)
  local charge = '<circle r="26" fill="url(#charge)"/>' .. embossed(BOLT, "#fff7a8", "#e08a1e")
  return picture(length, look(length, "#5a3fd6") .. art.halo("charge", "#7df3ff", 0.9) .. each_cell(length, charge)
    .. ('<rect x="2.5" y="2.5" width="%d" height="56" rx="11" fill="none" stroke="#8ff6ff" stroke-width="3"/>')
      :format(length * CELL - 5))
end

function bricks.present(look, length)
  return picture(length, look(length, palette.paper) .. art.fill([[
    <rect x="2" y="24" width="$width" height="11" fill="#f0505f"/>
    <g transform="translate($middle 29)"><rect x="-6" y="-27" width="12" height="57" fill="#f0505f"/>
      <path d="M0 0C-24-26-28 12 0 0C28 12 24-26 0 0z" fill="#ff8d7e" stroke="#b5324f" stroke-width="2.5"/>
      <circle r="5" fill="#ffc93c" stroke="#d9741a" stroke-width="2"/></g>]],
    { width = length * CELL - 4, middle = length * CELL / 2 }))
end

-- A brick of the next row only shows its length.
function bricks.preview(length, radius)
  return art.svg(length * CELL, 15, art.slab(3, 0, length * CELL - 6, 15, radius, palette.lilac))
end

return bricks
