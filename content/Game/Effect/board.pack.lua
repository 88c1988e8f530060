-- The board's effects. The game sets the width and the number of particles where they depend on a brick's length.

local bricks = require("bricks")
local fx = require("fx")
local palette = require("palette")
local ui = require("ui")

local CELL, UNIT = bricks.CELL, fx.BOARD_UNIT
local GOLDEN = { palette.white, "#fff3b8", palette.gold }
local CHARGED = { palette.white, "#8ff6ff", "#fff7a8" }
local FESTIVE = { palette.green, palette.green, palette.yellow, palette.pink, palette.blue, palette.white }

local function box(width, height) return { kind = "Box", size = { width, height } } end

local function pulse(seconds, low, high)
  return ui.loop { { property = "Alpha", keys = { { 0, low }, { seconds / 2, high }, { seconds, low } } } }
end

-- Rows.

fx.effect("ClassicSkin/Tailored_Sparkle_3", {
  fx.particles {
    name = "Sparkle", scale = UNIT, sprites = { "spark", "spark", "dot", "glow" }, count = 20, colours = GOLDEN,
    shape = box(4 * CELL, 44), life = { 0.45, 0.95 }, speed = { 30, 190 }, sizes = { 8, 28 }, spin = 200, drag = 2,
    gravity = 160,
  },
})

fx.effect("ClassicSkin/RowHighlight5", {
  fx.sprite { sprite = "flash4", x = -2 * CELL, with = { pulse(0.5, 0.1, 0.6) } },
  fx.sprite { sprite = "flash4", x = 2 * CELL, with = { pulse(0.5, 0.1, 0.6) } },
})

-- Bricks that break, cell by cell.

local function shards(count, colours)
  return fx.particles {
    scale = UNIT, sprites = { "shard" }, count = count, colours = colours, shape = box(44, 36), life = { 0.6, 1.1 },
    speed = { 90, 280 }, sizes = { 12, 26 }, spin = 400, gravity = 900, growth = { 1, 1, 0.6 },
  }
end

fx.effect("./BrickBlastParticle", { shards(8, { palette.white, palette.lilac }) })
fx.effect("./BrickDestroyParticle", {
  fx.particles {
    scale = UNIT, sprites = { "puff" }, count = 3, colours = { "#cfc8e6c0", "#9d94c4c0" }, shape = box(40, 30),
    life = { 0.5, 0.9 }, speed = { 10, 50 }, sizes = { 40, 64 }, spin = 60,
    growth = { 0.6, 1, 1.2 }, fade = { 1, 0.6, 0 },
  },
  shards(5, { "#cfc8e6", "#8d86ad" }),
})

-- Electric blasts.

fx.effect("./ElectricGroundBlowing", {
  fx.particles {
    name = "ElectricGround", scale = UNIT, sprites = { "arc" }, rate = 8, count = 2, duration = 0.8, colours = CHARGED,
    shape = box(CELL - 10, 30), life = { 0.2, 0.35 }, sizes = { 56, 90 }, spin = 30, growth = { 1, 1 },
    fx.particles {
      name = "Sparkles", sprites = { "spark", "glow" }, rate = 30, duration = 0.85, colours = CHARGED,
      shape = box(CELL, 44), life = { 0.3, 0.6 }, speed = { 60, 220 }, sizes = { 8, 24 }, drag = 2,
    },
  },
})

for length = 1, 4 do
  fx.effect("./eff_Button_0" .. length, {
    fx.sprite { sprite = "flash" .. length, y = CELL / 2, colour = "#c9fbff", with = { pulse(0.2, 0.2, 0.8) } },
  })
  pack.template("./Suggest" .. length, fx.sprite { sprite = "outline" .. length, with = { pulse(1.2, 0.45, 1) } })
end

-- Rewards.

-- The game shows the firework at 0.12 of its size.
fx.effect("./FireworkGreen", {
  ui.group {
    scale = UNIT / 0.12,
    fx.particles {
      sprites = { "glow" }, count = 1, colours = { "#b6ffcf" }, life = { 0.45, 0.45 }, sizes = { 420, 420 },
      growth = { 0.2, 1, 1 }, fade = { 0.9, 0.4, 0 },
    },
    fx.particles {
      sprites = { "spark", "dot" }, count = 70, colours = FESTIVE, life = { 0.8, 1.5 }, speed = { 220, 620 },
      sizes = { 10, 26 }, spin = 240, drag = 2.6, gravity = 200,
    },
  },
})

local function icon(name) return "ui/common.atlas#" .. name end

fx.effect("./GemIconPresent", {
  with = { {
    type = "PresentIcon", BonusGem = icon("gem"), BlowingSprite = icon("booster_Electric"),
    CleanColorSprite = icon("booster_Ghost"), WrenchSprite = icon("booster_Smasher"),
  } },
  fx.particles {
    sprites = { "spark" }, rate = 16, loop = true, colours = { palette.white, palette.pink }, life = { 0.4, 0.7 },
    speed = { 40, 100 }, sizes = { 12, 24 }, layer = "Collecting",
  },
  fx.sprite { name = "Image", scale = 1.6, layer = "Collecting", order = 60 },
})

-- The tutorial's pointers.

local nudge = ui.loop { { property = "X", keys = { { 0, -6 }, { 0.4, 6 }, { 0.8, -6 } } } }
pack.template("./Arrow", ui.group { fx.sprite { sprite = "arrow", order = 1, with = { nudge } } })
pack.template("./TutorialObject4", ui.group { fx.sprite { sprite = "hand", scale = 2, layer = "HighTutorial" } })
