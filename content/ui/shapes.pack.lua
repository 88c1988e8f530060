-- The buttons, panels and bars of the common atlas.

local art = require("art")
local palette = require("palette")

local function sprite(name, width, height, body, border)
  pack.sprite("ui/common", name, art.svg(width, height, body, palette), { border = border })
end

-- "muted" is for a button that takes no touch until it can do something.
local COLOURS = { violet = art.mix(palette.violet, palette.lilac, 0.45), muted = art.MUTED }

for _, name in ipairs({ "green", "orange", "blue", "red", "violet", "gold", "muted" }) do
  local colour = COLOURS[name] or palette[name]
  sprite("button_" .. name, art.BUTTON_SIZE[1], art.BUTTON_SIZE[2], art.button(colour), art.BUTTON_BORDER)
  sprite("round_" .. name, 96, 100, art.gradient("g", art.lighter(colour, 0.3), colour) .. art.fill([[
    <circle cx="48" cy="53" r="47" fill="#1b1745" opacity=".3"/><circle cx="48" cy="50" r="45" fill="$dark"/>
    <ellipse cx="48" cy="45" rx="45" ry="43" fill="url(#g)"/>
    <path d="M14 36C20 0 76 0 82 36Q48 24 14 36z" fill="#fff" opacity=".25"/>]], { dark = art.darker(colour, 0.36) }))
end

sprite("panel", 160, 168, art.gradient("g", palette.paper, "#ffefd3") .. [[
  <rect y="12" width="160" height="156" rx="50" fill="$night" opacity=".35"/>
  <rect x="4" y="6" width="152" height="152" rx="46" fill="#c98f5a"/>
  <rect x="4" width="152" height="150" rx="46" fill="#f0c98f"/>
  <rect x="13" y="9" width="134" height="132" rx="38" fill="url(#g)" stroke="#fff" stroke-width="2"/>]],
  { 60, 68, 60, 60 })

sprite("well", 64, 64, [[<rect width="64" height="64" rx="22" fill="#e2c596"/>
  <rect y="4" width="64" height="60" rx="22" fill="$sand"/>]], { 26, 26, 26, 28 })

sprite("ribbon", 240, 112, art.gradient("g", "#ff8d7e", "#f0505f") .. [[
  <g fill="#c23a55" stroke="#c23a55" stroke-width="8" stroke-linejoin="round">
    <path d="M5 32h66v74H5l20-37z"/><path d="M235 32h-66v74h66l-20-37z"/></g>
  <path d="M44 84l31 26V84zM196 84l-31 26V84z" fill="#7d1f3a"/>
  <rect x="42" y="6" width="156" height="86" rx="14" fill="#b5324f"/>
  <rect x="42" width="156" height="85" rx="14" fill="url(#g)"/>
  <rect x="52" y="7" width="136" height="8" rx="4" fill="#fff" opacity=".3"/>]], { 84, 0, 84, 0 })

sprite("pill", 72, 56, [[<rect x="1.5" y="1.5" width="69" height="53" rx="26.5" fill="$night" fill-opacity=".72"
  stroke="$lilac" stroke-opacity=".55" stroke-width="3"/>]], { 30, 27, 30, 27 })
-- The pill's look with shorter round ends, for a tag whose picture stands taller than a pill's end.
sprite("tag", 72, 64, [[<rect x="1.5" y="1.5" width="69" height="61" rx="18" fill="$night" fill-opacity=".72"
  stroke="$lilac" stroke-opacity=".55" stroke-width="3"/>]], { 22, 22, 22, 22 })
-- The same, for a note over something busy, which must not show through it.
sprite("pill_solid", 72, 56, [[<rect x="1.5" y="1.5" width="69" height="53" rx="26.5" fill="$night"
  stroke="$lilac" stroke-opacity=".55" stroke-width="3"/>]], { 30, 27, 30, 27 })

-- These are white, to be tinted.
sprite("white", 8, 8, '<rect width="8" height="8" fill="#fff"/>', { 3, 3, 3, 3 })
sprite("rounded", 56, 56, '<rect width="56" height="56" rx="24" fill="#fff"/>', { 26, 26, 26, 26 })
sprite("bar", 32, 24, art.gradient("g", "#ffffff", "#d5d0e0")
  .. '<rect width="32" height="24" rx="12" fill="url(#g)"/>',
  { 13, 11, 13, 11 })
sprite("sparkle", 32, 32, '<path d="M16 0Q18 14 32 16Q18 18 16 32Q14 18 0 16Q14 14 16 0z" fill="#fff"/>')

-- A press squashes a button's body, which springs back on release.
local function scale(ease, seconds, from, x, y)
  local keys = { { 0, from[1], from[2] }, { seconds, x, y } }
  return { type = "AnimationClip", mTracks = { { path = "Body", property = "Scale", ease = ease, keys = keys } } }
end

pack.asset("./jelly", {
  type = "AnimatorController",
  mStates = {
    { name = "normal", triggers = { "Normal", "Disabled" }, blend = 0.12 },
    { name = "hover", triggers = { "Highlighted" }, blend = 0.08, clip = scale("OutBack", 0.2, { 1, 1 }, 1.04, 1.04) },
    { name = "pressed", triggers = { "Pressed" }, clip = scale("OutBack", 0.14, { 1, 1 }, 0.95, 0.88) },
  },
})

-- A booster's badge, with and without a stock.
for name, colour in pairs({ Circle = palette.red, Empty = palette.green }) do
  sprite("BottomUi-" .. name, 40, 40,
    ('<circle cx="20" cy="20" r="18" fill="%s" stroke="#fff" stroke-width="3"/>'):format(colour))
end

-- A switch of the settings, and a round badge that marks a thing locked or done.
for name, knob in pairs({ switch_on = { palette.green, 66 }, switch_off = { "#b9aed6", 30 } }) do
  sprite(name, 96, 60, art.fill([[<rect y="6" width="96" height="54" rx="27" fill="$night" opacity=".25"/>
    <rect x="2" y="2" width="92" height="52" rx="26" fill="$track" stroke="$edge" stroke-width="3"/>
    <rect x="10" y="8" width="76" height="10" rx="5" fill="#fff" opacity=".25"/>
    <circle cx="$x" cy="31" r="21" fill="$night" opacity=".25"/><circle cx="$x" cy="28" r="21" fill="#fff"/>
    <circle cx="$x" cy="28" r="14" fill="$paper" stroke="$sand" stroke-width="2"/>]], {
    night = palette.night, track = knob[1], edge = art.darker(knob[1], 0.3), x = knob[2], paper = palette.paper,
    sand = palette.sand,
  }))
end

sprite("badge_lock", 48, 48, [[<circle cx="24" cy="26" r="22" fill="$night" opacity=".3"/>
  <circle cx="24" cy="23" r="21" fill="$ink" stroke="$lilac" stroke-width="3"/>
  <path d="M17 22v-4a7 7 0 0 1 14 0v4" fill="none" stroke="$gold" stroke-width="4"/>
  <rect x="13" y="21" width="22" height="15" rx="4" fill="$gold"/><circle cx="24" cy="28" r="2.5" fill="$ink"/>]])
sprite("badge_check", 48, 48, [[<circle cx="24" cy="26" r="22" fill="$night" opacity=".3"/>
  <circle cx="24" cy="23" r="21" fill="$green" stroke="#fff" stroke-width="3"/>
  <path d="M14 23l7 7 13-14" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"
    stroke-linejoin="round"/>]])

-- A progress bar: the track, and the fill that is stretched along it.
sprite("bar_track", 40, 28, [[<rect width="40" height="28" rx="14" fill="$night" opacity=".8"/>
  <rect x="2" y="2" width="36" height="24" rx="12" fill="none" stroke="$lilac" stroke-opacity=".5"
    stroke-width="2"/>]], { 15, 13, 15, 13 })
sprite("bar_fill", 32, 20, art.gradient("g", "#9ff0a8", palette.green, "#28a95e")
  .. [[<rect width="32" height="20" rx="10" fill="url(#g)"/>
  <rect x="6" y="3" width="20" height="5" rx="2.5" fill="#fff" opacity=".45"/>]], { 11, 9, 11, 9 })
