-- The three boosters: their pictures, and the objects of their shows.

local art = require("art")
local bricks = require("bricks")
local fx = require("fx")
local palette = require("palette")
local ui = require("ui")

local GHOSTS, WRENCHES = "addons/atlas/HayaletColor", "addons/atlas/Smasher"
local CHARGED = { palette.white, "#8ff6ff", "#fff7a8" }

local function ghost(colour)
  return art.svg(64, 64, art.gradient("g", art.lighter(colour, 0.6), colour) .. [[
    <path d="M10 29a22 24 0 0 1 44 0v28q-4 4-7.3-2-3.7-5-7.4 1-3.6 5-7.3-1-3.7-5-7.3 1-3.7 5-7.4-1
      -3.6-4-7.3 2z" fill="url(#g)" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>
    <g fill="$ink"><ellipse cx="24" cy="28" rx="4" ry="6"/><ellipse cx="40" cy="28" rx="4" ry="6"/>
      <ellipse cx="32" cy="41" rx="3.5" ry="4"/></g>
    <g fill="#fff"><circle cx="25" cy="26" r="1.6"/><circle cx="41" cy="26" r="1.6"/></g>]], palette)
end

local ORB = art.svg(64, 64, art.gradient("g", "#8ff6ff", "#2f6bff") .. [[
  <circle cx="32" cy="32" r="28" fill="url(#g)" stroke="#fff" stroke-width="3"/>
  <path d="M37 10L19 35h11l-4 19 19-26H34z" fill="$yellow" stroke="#fff" stroke-width="2.5"
    stroke-linejoin="round"/>]], palette)

local WRENCH = art.svg(64, 64, art.gradient("g", "#ffffff", "#aab4d4") .. [[
  <g transform="rotate(-45 32 32)" stroke="$ink" stroke-width="2.5" stroke-linejoin="round">
    <rect x="25.5" y="24" width="13" height="44" rx="6.5" fill="$orange"/>
    <path d="M26-1v13l6 4 6-4V-1a16 16 0 0 1 1 29v8H25v-8a16 16 0 0 1 1-29z" fill="url(#g)"/>
    <circle cx="32" cy="61" r="2.5" fill="$paper"/></g>]], palette)

for name, svg in pairs({ Electric = ORB, Ghost = ghost(palette.lilac), Smasher = WRENCH }) do
  pack.sprite("ui/common", "booster_" .. name, svg, { scale = 3 })
  pack.texture("png/Booster-" .. name, svg, { scale = 3 })
end

-- In the order of the bricks' colours.
for index, number in ipairs({ 1, 0, 2, 4, 5 }) do
  pack.sprite(GHOSTS, "hayalet_" .. number, ghost(palette[bricks.COLOURS[index]:lower()]))
end

-- It turns about its jaw.
pack.sprite(WRENCHES, "cekic_kareler_0", WRENCH, { pivot = { 0.25, 0.75 }, ppu = 0.55, scale = 4 })

local function sparks(o)
  o.sprites, o.layer = { "spark", "dot" }, "Collecting"
  o.life, o.sizes, o.drag = { 0.4, 0.8 }, { 10, 26 }, 2.5
  return fx.particles(o)
end

-- The game enables the swing as the wrench leaves for its first brick; it strikes 0.8 seconds into every second.
pack.template("ClassicSkin/BoosterSmasher", fx.sprite {
  picture = WRENCHES .. ".atlas#cekic_kareler_0", layer = "Collecting", order = 1,
  with = {
    ui.loop { { property = "Rotation", keys = { { 0, 0 }, { 0.62, -55 }, { 0.8, 28 }, { 1, 0 } } } },
    { type = "WrenchBoosterCtrl", EffectStar = "Stars", EffectHitStar = "Strike" },
  },
  sparks { name = "Stars", rate = 30, duration = 2, speed = { 60, 180 }, colours = { palette.white, palette.gold } },
  sparks { name = "Strike", count = 22, speed = { 160, 380 }, colours = { palette.white, palette.gold } },
})

-- The game grows the ground to 24 times its size.
pack.template("ClassicSkin/ElectricBoosterPrefab", ui.group {
  with = { { type = "ElectricBoosterCtrl", PrefabElectricGround = "Ground" } },
  ui.group {
    name = "Ground",
    ui.group {
      scale = 1 / 24,
      fx.sprite { sprite = "glow", scale = 3.4, colour = "#5fd0ffc0", layer = "Collecting" },
      fx.particles {
        sprites = { "arc" }, rate = 34, loop = true, colours = CHARGED, life = { 0.15, 0.3 }, speed = { 120, 260 },
        sizes = { 60, 110 }, spin = 30, growth = { 1, 1 }, layer = "Collecting",
      },
    },
  },
  fx.sprite { picture = "ui/common.atlas#booster_Electric", scale = 1.2, layer = "Collecting", order = 2 },
})

pack.template("ClassicSkin/CleanColorsPrefab", ui.group {
  ui.group {
    name = "AtomBall1", with = { { type = "RFX4_TrailParticlePlayer" } },
    fx.sprite { sprite = "glow", scale = 2, layer = "Collecting" },
    sparks { rate = 26, loop = true, speed = { 90, 200 }, colours = { palette.white, palette.lilac } },
  },
  fx.sprite {
    name = "HayaletSprite", layer = "Collecting", order = 1,
    with = { ui.loop { { property = "Y", keys = { { 0, 0 }, { 0.35, 10 }, { 0.7, 0 } } } } },
  },
})
