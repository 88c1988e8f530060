-- The tribes' effects: dust while a building goes up, sparkles when it stands, and confetti over an island that is
-- complete. They are drawn over the map and its page bar, and under the windows that open over the map, whose
-- names and buttons they would hide.

local fx = require("fx")
local palette = require("palette")

local LAYER, ORDER = "Collecting", 20
local DUST = { "#fff6e5d0", "#f3dfbbd0", "#d9c3a0c0" }
local GOLDEN = { palette.white, "#fff3b8", palette.gold }
local CONFETTI = { palette.red, palette.yellow, palette.green, palette.blue, palette.pink, palette.white }

local function ring(size) return { kind = "Ring", size = { size, size * 0.4 }, outward = true } end

-- The game places the two smokes without a parent of their own, so they are measured as the board's are.
fx.effect("./eff_UpgradeSmoke_01", {
  fx.particles {
    name = "Dust", scale = fx.BOARD_UNIT, layer = LAYER, order = ORDER, sprites = { "puff" }, count = 14,
    colours = DUST, shape = ring(160), life = { 0.7, 1.3 }, speed = { 40, 120 }, sizes = { 60, 110 }, spin = 60,
    drag = 2, growth = { 0.5, 1, 1.3 }, fade = { 1, 0.8, 0 },
  },
  fx.particles {
    name = "Chips", scale = fx.BOARD_UNIT, layer = LAYER, order = ORDER + 1, sprites = { "shard" }, count = 10,
    colours = { "#c98f5a", "#8a5a3c", palette.sand }, shape = ring(100), life = { 0.5, 0.9 }, speed = { 150, 300 },
    sizes = { 14, 24 }, spin = 400, gravity = 700,
  },
})

fx.effect("./eff_LevelUp_001", {
  fx.particles {
    name = "Sparkles", scale = fx.BOARD_UNIT, layer = LAYER, order = ORDER, sprites = { "spark", "glow", "dot" },
    count = 26, colours = GOLDEN, shape = ring(180), life = { 0.5, 1.1 }, speed = { 80, 260 }, sizes = { 16, 40 },
    spin = 200, drag = 2, gravity = -60,
  },
  fx.particles {
    name = "Dust", scale = fx.BOARD_UNIT, layer = LAYER, order = ORDER - 1, sprites = { "puff" }, count = 8,
    colours = DUST, shape = ring(200), life = { 0.6, 1 }, speed = { 30, 90 }, sizes = { 50, 90 },
    growth = { 0.6, 1, 1.2 }, fade = { 0.8, 0.5, 0 },
  },
})

-- Spawned under the interface's root, in its units: a burst from the middle of the screen that rains down.
fx.effect("addons/plumos/PS_SANJIAO", {
  fx.particles {
    name = "Confetti", layer = LAYER, order = ORDER + 2, sprites = { "shard", "dot" }, count = 90,
    colours = CONFETTI, shape = { kind = "Circle", size = { 60, 60 }, outward = true }, life = { 1.6, 2.6 },
    speed = { 500, 1100 }, sizes = { 16, 30 }, spin = 500, drag = 1.5, gravity = 900, fade = { 1, 1, 1, 0 },
    growth = { 1, 1, 1, 0.8 },
  },
  fx.particles {
    name = "Stars", layer = LAYER, order = ORDER + 3, sprites = { "spark" }, count = 24, colours = GOLDEN,
    shape = { kind = "Circle", size = { 200, 200 }, outward = true }, life = { 0.6, 1.2 }, speed = { 200, 500 },
    sizes = { 30, 60 }, spin = 300, drag = 2,
  },
})
