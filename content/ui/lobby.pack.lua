-- The lobby's atlas: its backdrop, the bar of page buttons, the shop's cards, tags and offers, the stage page's
-- badge and slots. docs/content.md lists the sprites.

local art = require("art")
local palette = require("palette")

local lighter, mix = art.lighter, art.mix

local ATLAS = "ui/lobby"
-- Lazy, so that its page is let go once no screen shows it.
pack.atlas(ATLAS, { lazy = true })

local function sprite(name, width, height, body, settings)
  pack.sprite(ATLAS, name, art.svg(width, height, body, palette), settings)
end

local function sliced(name, width, height, body, border) sprite(name, width, height, body, { border = border }) end

-- The sky over the sea, behind every page. Its two sides are alike, so that pages that show it mirrored meet
-- without a seam.
local function backdrop()
  local stars = ""
  for i = 1, 70 do
    stars = stars .. ('<circle cx="%d" cy="%d" r="%.1f" fill="#fff" opacity="%.2f"/>'):format(math.random(0, 360),
      math.random(0, 330), 0.5 + math.random(), 0.2 + 0.6 * math.random() * (i % 3 == 0 and 1 or 0.5))
  end
  local waves = ""
  for row = 0, 9 do
    local y = 420 + row * row * 2.4 + row * 6
    waves = waves .. ('<path d="M-20 %gq15-6 30 0t30 0t30 0t30 0t30 0t30 0t30 0t30 0t30 0t30 0t30 0t30 0t30 0t30 0"'
      .. ' fill="none" stroke="#fff" stroke-width="%g" opacity="%.2f" stroke-dasharray="%d %d"/>'):format(
      y, 1 + row * 0.25, 0.08 + row * 0.02, 40 + row * 8, 30 + row * 5)
  end
  sprite("lobby_sea", 360, 640, art.gradient("sky", palette.night, palette.dusk, palette.violet, "#c97fa6",
    palette.horizon)
    .. art.gradient("sea", "#4b8fd6", "#2e5bb0", palette.dusk, palette.night)
    .. art.halo("moon", "#ffe9b8", 0.45) .. [[
    <rect width="360" height="410" fill="url(#sky)"/>]] .. stars .. [[
    <circle cx="180" cy="404" r="160" fill="url(#moon)"/>
    <path d="M0 404q40-26 80-8q30-22 70-4q40-18 60 2q40-24 80-2q40-16 70 10z" fill="#8a5fae" opacity=".7"/>
    <rect y="404" width="360" height="236" fill="url(#sea)"/>]] .. waves)
end
backdrop()

-- The shop's awning, to be tiled along the top of its page.
sprite("shop_awning", 120, 96, [[<path d="M0 0h120v70H0z" fill="$red"/><path d="M30 0h30v70H30zM90 0h30v70H90z"
  fill="$paper"/><path d="M0 70a15 14 0 0 0 30 0a15 14 0 0 0 30 0a15 14 0 0 0 30 0a15 14 0 0 0 30 0z" fill="#d94a5a"/>
  <path d="M30 70a15 14 0 0 0 30 0zM90 70a15 14 0 0 0 30 0z" fill="#f0d7c4"/>
  <rect width="120" height="10" fill="$night" opacity=".25"/>]])

-- The bar of page buttons, its buttons, the highlight that slides under the one chosen and their icons.
sliced("pagebar", 120, 160, art.gradient("g", "#4b3a9e", palette.dusk, "#241c5a") .. [[
  <rect width="120" height="160" rx="0" fill="url(#g)"/><rect width="120" height="6" fill="$lilac" opacity=".8"/>
  <rect y="6" width="120" height="4" fill="#fff" opacity=".15"/>]], { 10, 10, 10, 20 })
sliced("page_button", 96, 120, [[<rect x="4" y="8" width="88" height="108" rx="30" fill="$night" opacity=".35"/>
  <rect x="4" y="4" width="88" height="108" rx="30" fill="none" stroke="$lilac" stroke-opacity=".3"
    stroke-width="3"/>]], { 40, 40, 40, 40 })
sliced("page_button_selected", 96, 124, art.slab(2, 0, 92, 118, 30, mix(palette.violet, palette.lilac, 0.45))
  .. '<rect x="2" y="0" width="92" height="118" rx="30" fill="none" stroke="#fff" stroke-opacity=".5" '
  .. 'stroke-width="3"/>', { 40, 44, 40, 40 })
-- The glow behind the chosen page button, which shows around its rim.
sprite("page_front", 400, 180, art.halo("g", palette.gold, 0.9) .. [[
  <ellipse cx="200" cy="90" rx="200" ry="90" fill="url(#g)"/>]])

local function page_icon(name, body) sprite(name, 112, 112, '<g transform="translate(0 4)" opacity=".3">'
  .. body:gsub('fill="[^"]*"', 'fill="#1b1745"'):gsub('stroke="[^"]*"', 'stroke="#1b1745"') .. "</g>" .. body) end

page_icon("page_shop", [[<path d="M22 42h68l-7 54H29z" fill="$orange" stroke="#fff" stroke-width="6"
    stroke-linejoin="round"/>
  <path d="M38 44V34a18 18 0 0 1 36 0v10" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>
  <g transform="translate(34 50) scale(0.68)">]] .. art.GEM .. "</g>")
page_icon("page_stage", [[<path d="M30 96V16" stroke="#fff" stroke-width="8" stroke-linecap="round"/>
  <path d="M34 18q20-10 40 0t32 0v40q-12 10-32 0t-40 0z" fill="$red" stroke="#fff" stroke-width="6"
    stroke-linejoin="round"/>
  <path d="M56 26l5 10 11 2-8 8 2 11-10-5-10 5 2-11-8-8 11-2z" fill="$gold"/>]])
page_icon("page_tribe", [[<path d="M10 92q46-30 92 0z" fill="$green" stroke="#fff" stroke-width="6"
    stroke-linejoin="round"/>
  <path d="M32 80V52h48v28z" fill="$sand" stroke="#fff" stroke-width="6" stroke-linejoin="round"/>
  <path d="M24 54l32-30 32 30z" fill="$red" stroke="#fff" stroke-width="6" stroke-linejoin="round"/>
  <path d="M50 80V64h12v16z" fill="$ink"/>]])

-- The shop's cards. A card is sliced; its picture and texts stand on it.
sliced("card", 160, 168, art.gradient("g", "#ffffff", palette.paper) .. [[
  <rect y="8" width="160" height="160" rx="36" fill="$night" opacity=".3"/>
  <rect width="160" height="160" rx="36" fill="#e9b87a"/>
  <rect x="5" y="4" width="150" height="148" rx="32" fill="url(#g)"/>
  <rect x="14" y="12" width="132" height="10" rx="5" fill="#fff" opacity=".8"/>]], { 50, 58, 50, 50 })
sliced("card_gems", 160, 168, art.gradient("g", "#8f7be6", palette.violet, "#4a37a0") .. [[
  <rect y="8" width="160" height="160" rx="36" fill="$night" opacity=".35"/>
  <rect width="160" height="160" rx="36" fill="#3b2c8a"/>
  <rect x="5" y="4" width="150" height="148" rx="32" fill="url(#g)" stroke="$lilac" stroke-width="2"/>
  <rect x="16" y="12" width="128" height="10" rx="5" fill="#fff" opacity=".25"/>]], { 50, 58, 50, 50 })
sliced("card_offer", 160, 168, art.gradient("g", "#6fe3d8", palette.teal, "#1f9a8f") .. [[
  <rect y="8" width="160" height="160" rx="36" fill="$night" opacity=".35"/>
  <rect width="160" height="160" rx="36" fill="#167c73"/>
  <rect x="5" y="4" width="150" height="148" rx="32" fill="url(#g)" stroke="#bff5ef" stroke-width="2"/>
  <rect x="16" y="12" width="128" height="10" rx="5" fill="#fff" opacity=".3"/>]], { 50, 58, 50, 50 })
sliced("card_title", 200, 72, art.gradient("g", lighter(palette.gold, 0.3), palette.gold, palette.orange) .. [[
  <path d="M4 22h30v46H4l12-23z" fill="#d9741a"/><path d="M196 22h-30v46h30l-12-23z" fill="#d9741a"/>
  <rect x="24" y="4" width="152" height="58" rx="14" fill="#c9701a"/>
  <rect x="24" width="152" height="56" rx="14" fill="url(#g)"/>
  <rect x="34" y="6" width="132" height="7" rx="3.5" fill="#fff" opacity=".4"/>]], { 70, 0, 70, 0 })
sliced("pack_slot", 64, 64, [[<rect width="64" height="64" rx="22" fill="#e2c596"/>
  <rect y="4" width="64" height="60" rx="22" fill="$sand"/>]], { 26, 26, 26, 28 })

-- Price and cost tags. The price is a button; a cost in bricks only tells.
sliced("tag_price", 120, 72, '<rect y="6" width="120" height="66" rx="30" fill="$night" opacity=".3"/>'
  .. art.slab(2, 0, 116, 66, 28, palette.green), { 34, 36, 34, 30 })
-- The price of what is owned already, muted as a button that takes no touch is.
sliced("tag_owned", 120, 72, '<rect y="6" width="120" height="66" rx="30" fill="$night" opacity=".3"/>'
  .. art.slab(2, 0, 116, 66, 28, art.MUTED), { 34, 36, 34, 30 })
sliced("tag_cost", 96, 56, [[<rect x="1.5" y="1.5" width="93" height="53" rx="26.5" fill="$paper"
  stroke="#c98f5a" stroke-width="3"/><rect x="8" y="8" width="80" height="10" rx="5" fill="#fff" opacity=".8"/>]],
  { 30, 27, 30, 27 })

-- The badges of special offers: a rosette (the sprite names of store_list's discount column), and a sign on it
-- (those of its prop column) that speaks without words.
local function rosette(colour)
  local points = ""
  for i = 0, 23 do
    local r, a = i % 2 == 0 and 46 or 38, math.pi * i / 12
    points = points .. ("%s%.1f %.1f"):format(i == 0 and "M" or "L", 48 + r * math.sin(a), 48 - r * math.cos(a))
  end
  return ('<path d="%sz" fill="%s" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>'):format(points, colour)
    .. ('<circle cx="48" cy="48" r="30" fill="%s"/>'):format(lighter(colour, 0.18))
end
sprite("badge_red", 96, 96, rosette(palette.red))
sprite("badge_gold", 96, 96, rosette(mix(palette.gold, palette.orange, 0.3)))
sprite("badge_hot", 48, 48, [[<path d="M24 4c4 10 16 14 16 28a16 16 0 0 1-32 0c0-8 5-12 8-16c1 6 4 8 6 8
    c-2-8 0-14 2-20z" fill="$yellow" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>
  <path d="M24 26c3 5 7 7 7 12a7 7 0 0 1-14 0c0-4 4-7 7-12z" fill="$orange"/>]])
sprite("badge_best", 48, 48, [[<path d="M6 36L4 14l11 9 9-15 9 15 11-9-2 22z" fill="$yellow" stroke="#fff"
    stroke-width="4" stroke-linejoin="round"/>
  <rect x="6" y="34" width="36" height="8" rx="3" fill="$yellow" stroke="#fff" stroke-width="3"/>
  <circle cx="24" cy="26" r="4" fill="$red"/>]])

-- The pictures of the advert offers and of the end of adverts.
local function screen(extra)
  return [[<ellipse cx="80" cy="122" rx="58" ry="8" fill="$night" opacity=".3"/>
    <path d="M56 18l24 16 24-16" fill="none" stroke="$ink" stroke-width="6" stroke-linecap="round"/>
    <rect x="18" y="32" width="124" height="84" rx="18" fill="$lilac" stroke="$ink" stroke-width="5"/>
    <rect x="30" y="42" width="100" height="64" rx="10" fill="$dusk"/>
    <rect x="36" y="46" width="40" height="8" rx="4" fill="#fff" opacity=".25"/>]] .. extra
end
sprite("offer_video", 160, 132, screen([[<path d="M68 56l26 18-26 18z" fill="#fff"/>
  <g transform="translate(104 70) scale(0.7)">]] .. art.GEM .. "</g>"))
sprite("offer_noads", 160, 132, screen([[<path d="M68 56l26 18-26 18z" fill="#fff" opacity=".5"/>
  <circle cx="80" cy="74" r="30" fill="none" stroke="$red" stroke-width="9"/>
  <path d="M59 53l42 42" stroke="$red" stroke-width="9" stroke-linecap="round"/>]]))
sprite("offer_chest", 160, 132, [[<ellipse cx="80" cy="122" rx="62" ry="9" fill="$night" opacity=".3"/>
  <path d="M22 62a58 34 0 0 1 116 0z" fill="#e0704c" stroke="#7d2c3a" stroke-width="5" stroke-linejoin="round"/>
  <rect x="22" y="60" width="116" height="58" rx="10" fill="#c9533f" stroke="#7d2c3a" stroke-width="5"/>
  <path d="M22 62h116" stroke="#7d2c3a" stroke-width="5"/>
  <rect x="44" y="30" width="14" height="88" fill="$gold" stroke="#7d2c3a" stroke-width="3"/>
  <rect x="102" y="30" width="14" height="88" fill="$gold" stroke="#7d2c3a" stroke-width="3"/>
  <rect x="68" y="50" width="24" height="28" rx="6" fill="$gold" stroke="#7d2c3a" stroke-width="4"/>
  <path d="M80 60v8" stroke="#7d2c3a" stroke-width="4" stroke-linecap="round"/>
  <path d="M36 28a50 20 0 0 1 40-10" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"
    opacity=".5"/>]])

-- The stage page: the player's rank, the buttons of the wheel and of the daily bonus, and the slots of its list.
sprite("rank_badge", 112, 112, art.gradient("g", "#fff0a0", palette.gold, "#ff9d2b") .. [[
  <path d="M56 4l14 30 32 4-24 22 6 32-28-15-28 15 6-32L10 38l32-4z" transform="translate(0 5)" fill="$night"
    opacity=".3"/>
  <path d="M56 4l14 30 32 4-24 22 6 32-28-15-28 15 6-32L10 38l32-4z" fill="url(#g)" stroke="#d9741a"
    stroke-width="5" stroke-linejoin="round"/>
  <circle cx="56" cy="56" r="22" fill="#f5a623" stroke="#d9741a" stroke-width="3"/>]])
sprite("spin_button", 112, 112, [[<circle cx="56" cy="60" r="48" fill="$night" opacity=".3"/>
  <circle cx="56" cy="56" r="48" fill="$gold" stroke="#fff" stroke-width="5"/>]]
  .. (function()
    local wedges = ""
    local colours = { palette.red, palette.blue, palette.green, palette.pink }
    for i = 0, 7 do
      local a, b = math.pi * i / 4, math.pi * (i + 1) / 4
      wedges = wedges .. ('<path d="M56 56L%.1f %.1fA38 38 0 0 1 %.1f %.1fz" fill="%s"/>'):format(56 + 38 * math.sin(a),
        56 - 38 * math.cos(a), 56 + 38 * math.sin(b), 56 - 38 * math.cos(b), colours[i % 4 + 1])
    end
    return wedges
  end)() .. [[<circle cx="56" cy="56" r="10" fill="#fff" stroke="$ink" stroke-width="3"/>
  <path d="M46 2h20l-10 18z" fill="$red" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>]])
-- The daily gift's button, and the same muted while the day's gift is taken, as a round button that waits is: its
-- disc in the muted colour and the present in white, drawn in the disc's own darker shade.
local function bonus_button(colours)
  return art.fill([[<circle cx="56" cy="60" r="48" fill="$night" opacity=".3"/>
  <circle cx="56" cy="56" r="48" fill="$disc" stroke="#fff" stroke-width="5"/>
  <rect x="26" y="48" width="60" height="38" rx="6" fill="$box" stroke="$line" stroke-width="4"/>
  <rect x="22" y="36" width="68" height="16" rx="5" fill="$lid" stroke="$line" stroke-width="4"/>
  <path d="M56 36v50" stroke="$ribbon" stroke-width="10"/>
  <path d="M56 36c-22-20-30 4 0 0c30 4 22-20 0 0z" fill="$ribbon" stroke="$line" stroke-width="4"
    stroke-linejoin="round"/>]], colours)
end
sprite("bonus_button", 112, 112, bonus_button {
  night = palette.night, disc = palette.teal, box = palette.red, lid = "#ff8d7e", ribbon = palette.gold, line = "#fff",
})
local muted_line = art.darker(art.MUTED, 0.25)
sprite("bonus_button_muted", 112, 112, bonus_button {
  night = palette.night, disc = art.MUTED, box = "#fff", lid = art.lighter(art.MUTED, 0.6),
  ribbon = art.lighter(art.MUTED, 0.3), line = muted_line,
})

local function slot(name, rim, glow)
  sliced(name, 120, 140, (glow and art.halo("glow", palette.gold, 0.8)
    .. '<rect width="120" height="140" rx="40" fill="url(#glow)"/>' or "") .. art.fill([[
    <rect x="8" y="14" width="104" height="120" rx="32" fill="$night" opacity=".35"/>
    <rect x="8" y="8" width="104" height="120" rx="32" fill="$dusk" stroke="$rim" stroke-width="6"/>
    <rect x="18" y="18" width="84" height="10" rx="5" fill="#fff" opacity=".2"/>]], { rim = rim, night = "$night",
    dusk = "$dusk" }), { 46, 50, 46, 46 })
end
slot("stage_slot", palette.lilac)
slot("stage_slot_current", palette.gold, true)
sliced("stage_slot_locked", 120, 140, [[<rect x="8" y="8" width="104" height="120" rx="32" fill="$night"
  opacity=".7"/>]], { 46, 46, 46, 46 })
