-- The tribe screens' atlas: the windows of the building list and of the building screen, a building's row,
-- its level marks, and what stands on the map beside the buildings. Some names are those that the game asks for.

local art = require("art")
local palette = require("palette")

local darker, lighter = art.darker, art.lighter

local ATLAS = "ui/tribe"
pack.atlas(ATLAS, { lazy = true })

local BLUE = art.mix(palette.blue, palette.dusk, 0.25)

local function sprite(name, width, height, body, settings)
  pack.sprite(ATLAS, name, art.svg(width, height, body, palette), settings)
end

-- A window of paper with a blue frame; the other has a glow behind the pictures at its top.
local function window(name, glow)
  sprite(name, 200, 208, art.gradient("frame", lighter(BLUE, 0.35), BLUE, darker(BLUE, 0.2))
    .. art.gradient("paper", palette.paper, "#ffefd3") .. art.fill([[
    <rect y="12" width="200" height="196" rx="56" fill="$night" opacity=".35"/>
    <rect width="200" height="196" rx="56" fill="url(#frame)" stroke="$edge" stroke-width="3"/>
    <rect x="16" y="14" width="168" height="10" rx="5" fill="#fff" opacity=".3"/>
    <rect x="14" y="30" width="172" height="152" rx="42" fill="url(#paper)"/>$glow]], {
    night = palette.night, edge = darker(BLUE, 0.4),
    glow = glow and ([[<linearGradient id="band" x2="0" y2="1"><stop stop-color="%s"/>
      <stop offset="1" stop-color="%s" stop-opacity="0"/></linearGradient>
      <rect x="14" y="30" width="172" height="90" rx="42" fill="url(#band)"/>]]):format(lighter(palette.blue, 0.55),
      palette.paper) or "",
  }), { border = { 70, 78, 70, 84 } })
end
window("TribeUI-Window-Blue")
window("TribeUI-Window-Blue-Grad", true)

-- A building's row in the list, and the round well that its pictures stand in.
sprite("TribeUI-Row", 120, 120, [[<rect y="6" width="120" height="114" rx="34" fill="#c98f5a" opacity=".5"/>
  <rect width="120" height="112" rx="34" fill="#fff" stroke="#f0c98f" stroke-width="3"/>]],
  { border = { 44, 48, 44, 44 } })
sprite("TribeUI-Well", 96, 96, art.gradient("g", lighter(palette.blue, 0.7), lighter(palette.blue, 0.45)) .. [[
  <circle cx="48" cy="50" r="46" fill="#c98f5a" opacity=".4"/>
  <circle cx="48" cy="48" r="45" fill="url(#g)" stroke="#fff" stroke-width="3"/>]])
sprite("TribeUI-Arrow", 40, 40, [[<path d="M6 14h14V5l16 15-16 15v-9H6z" fill="$green" stroke="#fff"
  stroke-width="3" stroke-linejoin="round"/>]])

-- The marks of a building's levels: one it has, and one still to come.
local STAR = "M20 3l5 10.5 11.5 1.5-8.5 8 2 11.5L20 29l-10 5.5 2-11.5-8.5-8L15 13.5z"
-- The game names the earned mark blue, but it is the gold of every other star, as large as the empty mark.
sprite("TribeUI-Check-Blue", 40, 40, art.gradient("g", "#ffe98a", palette.gold, "#ffa62b") .. ([[
  <path d="%s" fill="url(#g)" stroke="#d9741a" stroke-width="3" stroke-linejoin="round"/>
  <path d="M20 10l-3 7-7 1" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round" opacity=".8"/>]])
  :format(STAR))
sprite("TribeUI-CheckPlace-Blue", 40, 40, ([[<path d="%s" fill="#dcd3ea" stroke="#b9aed6" stroke-width="3"
  stroke-linejoin="round"/>]]):format(STAR))

-- A level or rank in a pill, and the panel of a building's bonus.
sprite("TribeUI-Level", 72, 48, art.slab(0, 0, 72, 48, 22, BLUE), { border = { 26, 0, 26, 0 } })
sprite("TribeUI-Bonus", 64, 64, '<g transform="translate(2 6) scale(0.8)">' .. art.GEM .. [[</g>
  <circle cx="48" cy="18" r="14" fill="$green" stroke="#fff" stroke-width="3"/>
  <path d="M48 26V11M42 17l6-6 6 6" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"
    stroke-linejoin="round"/>]])

-- On the map: the bubble of a waiting bonus gem, and the sign on a plot that waits for its building.
sprite("TribeUI-Bubble", 88, 96, art.halo("g", "#ffffff", 0.9) .. [[
  <path d="M44 94l-9-14h18z" fill="#fff"/>
  <circle cx="44" cy="44" r="40" fill="#fff" opacity=".35" stroke="#fff" stroke-width="4"/>
  <circle cx="44" cy="44" r="36" fill="url(#g)" opacity=".5"/>
  <g transform="translate(16 18) scale(0.88)">]] .. art.GEM .. [[</g>
  <path d="M20 30a26 26 0 0 1 16-14" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>]])
sprite("TribeUI-Plot", 80, 96, [[<ellipse cx="40" cy="88" rx="30" ry="7" fill="$night" opacity=".3"/>
  <rect x="36" y="34" width="8" height="56" rx="3" fill="#8a5a3c"/>
  <rect x="6" y="6" width="68" height="44" rx="12" fill="$paper" stroke="#8a5a3c" stroke-width="4"/>
  <path d="M26 18l12-4 8 8-5 5-4-2-3 2z" fill="$ink"/><path d="M38 26l14 14" stroke="$ink" stroke-width="6"
    stroke-linecap="round"/>]])
