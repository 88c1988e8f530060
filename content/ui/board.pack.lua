-- The board's atlas: its frame, the tutorial's pointers and the particles.

local art = require("art")
local bricks = require("bricks")
local fx = require("fx")
local palette = require("palette")

local CELL = bricks.CELL

local function sprite(name, width, height, body, settings)
  pack.sprite(fx.ATLAS, name, art.svg(width, height, body, palette), settings)
end

-- The frame is drawn from three sprites, so that its page holds no large run of pixels that are alike. Its body
-- changes only from top to bottom between its rounded sides, so a narrow copy is sliced across the board's width.
-- Over it lie the cells, two columns that repeat, and the dashed line. Each piece starts on a whole design pixel
-- of the frame, so that its shapes fall on the pixels where the whole frame had them.
local FRAME_SIDE, FRAME_MIDDLE = 32, 8
local FRAME_WIDTH = 2 * FRAME_SIDE + FRAME_MIDDLE
local function across(width) return width - 524 + FRAME_WIDTH end

sprite("frame", FRAME_WIDTH, 702, art.gradient("rim", "#9a83ee", "#6a52c8", "#533fae")
  .. art.gradient("well", "#171340", "#251c5c") .. ([[
  <rect y="8" width="%g" height="694" rx="28" fill="$night" opacity=".45"/>
  <rect x="2" y="6" width="%g" height="690" rx="26" fill="#35277f"/>
  <rect x="3" y="1" width="%g" height="688" rx="25" fill="url(#rim)" stroke="#c3b4ff" stroke-width="2"/>
  <rect x="13" y="36" width="%g" height="644" rx="16" fill="url(#well)" stroke="#2c2070" stroke-width="2"/>
  <path d="M14 655h%gv9q0 15-15 15H29q-15 0-15-15z" fill="#110e33"/>]]):format(across(524), across(520),
  across(518), across(498), across(496)),
  { border = { FRAME_SIDE, 0, FRAME_SIDE, 0 } })

-- The top row, where a brick ends the game, glows red. The sprite starts 2 design pixels left of and above the
-- first cell, and is two columns wide.
local CELLS_LEFT, CELLS_TOP, CELLS_HEIGHT = 18, 40, 612
local function cells()
  local shapes = ""
  for row = 0, 9 do
    for column = 0, 1 do
      shapes = shapes .. ('<rect x="%g" y="%g" width="57" height="57" rx="11" fill="%s" opacity="%g"/>'):format(
        20 - CELLS_LEFT + column * CELL, 42 - CELLS_TOP + row * 61.22, row == 0 and palette.red or palette.lilac,
        (row == 0 and 0.2 or 0.08) + column % 2 * 0.045)
    end
  end
  return shapes
end
sprite("cells", 2 * CELL, CELLS_HEIGHT, cells())

local DASHES_LEFT, DASHES_TOP = 18, 98
sprite("dashes", 488, 7, ([[<path d="M%g %gH%g" stroke="$red" stroke-width="2" stroke-dasharray="7 8"
  stroke-linecap="round" opacity=".6"/>]]):format(22 - DASHES_LEFT, 101.5 - DASHES_TOP, 502 - DASHES_LEFT))

sprite("tray", 64, 64, [[<rect x="1.5" y="1.5" width="61" height="61" rx="20" fill="$night" fill-opacity=".85"
  stroke="#9a83ee" stroke-width="3"/>]], { border = { 24, 24, 24, 24 } })
sprite("groove", 32, 20, '<rect width="32" height="20" rx="10" fill="$night"/>', { border = { 11, 9, 11, 9 } })
sprite("progress", 32, 14, art.gradient("g", "#fff0a0", palette.gold, "#ff9d2b")
  .. '<rect width="32" height="14" rx="7" fill="url(#g)"/>', { border = { 7, 0, 7, 0 } })
sprite("badge", 48, 34, art.slab(0, 0, 48, 34, 14, palette.orange), { border = { 18, 0, 18, 0 } })
sprite("ring", 128, 128, '<circle cx="64" cy="64" r="55" fill="none" stroke="#fff" stroke-width="16"/>')

-- One unit square: the game stretches it over the columns of the dragged brick.
sprite("beam", 64, 64, [[<linearGradient id="g" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".05"/>
  <stop offset="1" stop-color="#fff" stop-opacity=".24"/></linearGradient>
  <rect width="64" height="64" fill="url(#g)"/>]],
  { ppu = 64, pivot = { 0.5, 0 } })

for name, mark in pairs({ reached = { "green", "M9 16l5 5 9-10" }, missed = { "red", "M11 11l10 10M21 11L11 21" } }) do
  sprite(name, 32, 32, ([[<circle cx="16" cy="16" r="14.5" fill="$%s" stroke="#fff" stroke-width="2"/>
    <path d="%s" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>]])
    :format(unpack(mark)))
end

sprite("hand", 72, 88, [[<path d="M19 11a7.5 7.5 0 0 1 15 0v21q8-5 12 3 8-3 11 5 11-2 11 10v10q0 14-9 20H28Q16 68 5 52
    c-4-8 6-13 14-2z" fill="#fff" stroke="$ink" stroke-width="3.5" stroke-linejoin="round"/>
  <path d="M34 32v12M46 35v10M57 40v8" stroke="$ink" stroke-width="2.5" stroke-linecap="round"/>
  <rect x="24" y="74" width="39" height="12" rx="5" fill="$gold" stroke="$ink" stroke-width="3"/>]],
  { pivot = { 0.37, 0.92 } })
sprite("arrow", 44, 40, [[<path d="M4 14h17V4l19 16-19 16V26H4z" fill="$gold" stroke="#fff" stroke-width="3"
  stroke-linejoin="round"/>]])

for length = 1, 4 do
  sprite("outline" .. length, length * CELL, CELL, ([[<rect x="3" y="3" width="%d" height="55" rx="12" fill="#fff"
    fill-opacity=".2" stroke="#fff" stroke-width="3" stroke-dasharray="9 7" stroke-linecap="round"/>]])
    :format(length * CELL - 6))
  sprite("flash" .. length, length * CELL, CELL,
    ('<rect x="1" y="1" width="%d" height="59" rx="13" fill="#fff"/>'):format(length * CELL - 2))
end

-- Particles are white, to be tinted.
sprite("glow", 64, 64, art.halo("g", "#ffffff", 1) .. '<circle cx="32" cy="32" r="32" fill="url(#g)"/>')
sprite("spark", 32, 32, '<path d="M16 0Q19 13 32 16Q19 19 16 32Q13 19 0 16Q13 13 16 0z" fill="#fff"/>')
sprite("dot", 16, 16, '<circle cx="8" cy="8" r="7" fill="#fff"/>')
sprite("shard", 24, 24, [[<path d="M3 7l12-5 7 10-6 10-11-3z" fill="#fff"/>
  <path d="M22 12l-6 10-11-3z" fill="#cfc8e6"/>]])
sprite("puff", 48, 48, [[<g fill="#fff"><circle cx="17" cy="27" r="14"/><circle cx="31" cy="29" r="13"/>
  <circle cx="26" cy="17" r="13"/></g>]])
sprite("arc", 64, 64, [[<g fill="none" stroke="#fff" stroke-linejoin="round" stroke-linecap="round">
  <path d="M5 34l13-9 5 14 12-16 5 15 9-10 10 4" stroke-width="8" opacity=".3"/>
  <path d="M5 34l13-9 5 14 12-16 5 15 9-10 10 4" stroke-width="3"/></g>]])

pack.texture("addons/textures/top-b",
  art.svg(8, 8, '<rect width="8" height="8" fill="$night" opacity=".8"/>', palette))
