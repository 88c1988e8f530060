-- The icons of the common atlas, each 64 units square.

local art = require("art")
local palette = require("palette")

local function icon(name, body)
  pack.sprite("ui/common", name, art.svg(64, 64, body, palette))
end

local function path(outline) return ('<path d="%s"/>'):format(outline) end
local function line(outline, width) return ('<path d="%s" fill="none" stroke-width="%d"/>'):format(outline, width) end

local gear = '<circle cx="32" cy="32" r="14" fill="none" stroke-width="11"/>'
for tooth = 0, 7 do
  gear = gear .. ('<path d="M29.5 9h5l1 7h-7z" transform="rotate(%d 32 32)"/>'):format(45 * tooth)
end

-- White glyphs for the faces of buttons, over a soft shadow.
for name, shape in pairs({
  close = line("M17 17l30 30M47 17L17 47", 11),
  back = line("M29 14L12 32l17 18M14 32h38", 10),
  next = line("M24 13l19 19-19 19", 11),
  plus = line("M32 13v38M13 32h38", 12),
  tick = line("M12 34l14 14 26-30", 11),
  pause = path("M17 13h8v38h-8zM39 13h8v38h-8z"),
  play = path("M20 12l32 20-32 20z"),
  gear = gear,
  home = path("M32 10L9 31h7v21h10V38h12v14h10V31h7z"),
  restart = line("M49 38a18 18 0 1 1-6-19", 8) .. path("M52 11v16H36z"),
  sound = path("M9 25h9l13-11v36L18 39H9z") .. line("M41 24q6 8 0 16M49 16q12 16 0 32", 5),
  music = line("M25 46V15l26-5v31M25 22l26-5", 6) .. '<circle cx="18" cy="47" r="7"/><circle cx="44" cy="42" r="7"/>',
  video = path("M9 19h30v26H9zM45 32l11-10v20z"),
  lock = line("M21 28v-7a11 11 0 0 1 22 0v7", 6)
    .. '<path fill-rule="evenodd" d="M15 30h34v23H15zM27 35v13h10V35z"/>',
  info = line("M32 29v22", 10) .. '<circle cx="32" cy="13" r="4"/>',
  language = '<circle cx="32" cy="32" r="21" fill="none" stroke-width="6"/>'
    .. line("M11 32h42M32 11q-12 21 0 42q12-21 0-42", 5),
  shop = path("M12 24h40l-4 28H16z") .. line("M22 24v-5a10 10 0 0 1 20 0v5", 6),
  map = path("M7 17l15-7v38l-15 7zM25 10l14 7v38l-14-7zM42 17l15-7v38l-15 7z"),
  gift = path("M11 27h42v9H11zM14 38h36v15H14z") .. line("M32 25q-14-16-16-4q2 5 16 4q14 1 16-4q-2-12-16 4", 5),
  shield = path("M32 9l20 7v14c0 13-9 21-20 25-11-4-20-12-20-25V16z"),
  hammer = path("M14 14l14-4 10 10-6 6-5-3-3 2z") .. line("M31 27l20 22", 9),
  up = line("M32 52V14M15 30l17-17 17 17", 10),
  spin = '<circle cx="32" cy="32" r="20" fill="none" stroke-width="7"/>'
    .. line("M32 12v40M12 32h40M18 18l28 28M46 18L18 46", 4) .. path("M25 4h14l-7 11z"),
}) do
  icon(name, art.fill([[<g stroke-width="5" stroke-linecap="round" stroke-linejoin="round">
    <g fill="#1b1745" stroke="#1b1745" opacity=".3" transform="translate(0 3)">$shape</g>
    <g fill="#fff" stroke="#fff">$shape</g></g>]], { shape = shape }))
end

local STAR = "M32 6l8 17 18 2.5-13 13 3 18.5-16-9-16 9 3-18.5-13-13L24 23z"
local gold = art.gradient("gold", "#ffe98a", palette.gold, "#ffa62b")

icon("star", gold .. '<path d="' .. STAR .. [[" fill="url(#gold)" stroke="#d9741a" stroke-width="4"
  stroke-linejoin="round"/><path d="M32 15l-5 12-11 2" fill="none" stroke="#fff" stroke-width="3" opacity=".7"
  stroke-linecap="round" stroke-linejoin="round"/>]])

icon("coin", gold .. [[<circle cx="32" cy="34" r="29" fill="#c9701a"/><circle cx="32" cy="31" r="29" fill="url(#gold)"/>
  <circle cx="32" cy="31" r="21" fill="#f5a623" stroke="#d9861a" stroke-width="2"/>
  <path d="M23 22h18L23 40h18" fill="none" stroke="#fff3b8" stroke-width="6" stroke-linecap="round"
    stroke-linejoin="round"/>]])

local GEM = art.GEM
icon("gem", GEM)
pack.texture("addons/textures/ICON-GOLD", art.svg(64, 64, GEM, palette), { scale = 3 })

icon("brick", art.slab(2, 33, 29, 26, 7, palette.blue) .. art.slab(33, 33, 29, 26, 7, palette.green)
  .. art.slab(10, 5, 44, 26, 7, palette.orange))
