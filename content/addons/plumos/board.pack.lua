-- Small things that the board spawns.

local fx = require("fx")
local palette = require("palette")
local ui = require("ui")

-- The game gives these two the picture of their brick.
pack.template("./BrickGhostSprite", fx.sprite { layer = "BrickShape", colour = "#ffffff50" })
pack.template("./BrickGraySprite", fx.sprite {
  layer = "BrickShape", material = { type = "Material", mShading = "Grey" },
})

pack.template("./HandClicked", fx.sprite { sprite = "hand" })

pack.template("./GenericCollectItem", ui.group {
  with = { { type = "CollectItemUi", ParentGO = "Holder", CollectSpriteRenderer = "Holder/Picture" } },
  ui.group { name = "Holder", fx.sprite { name = "Picture" } },
})

fx.effect("./GoalExplodeParticle", {
  fx.particles {
    sprites = { "spark" }, count = 12, colours = { palette.white, palette.gold }, life = { 0.35, 0.6 },
    speed = { 110, 200 }, sizes = { 12, 24 }, drag = 3,
  },
})

pack.template("./RisingPointText", ui.group {
  with = { { type = "RisingPointCtrl" } },
  ui.label { name = "TEXT", font_size = 40, outline = "White" },
})

-- What flies to a counter, over everything else.
for name, sprite in pairs({
  CurrencyFlyGold = "gem", CurrencyFlyExp = "star",
  ElectricShape = "booster_Electric", CleanColorShape = "booster_Ghost", WrenchShape = "booster_Smasher",
}) do
  pack.template("./" .. name, ui.panel { layer = "Dialog", depth = 1000000, ui.sprite { sprite = sprite } })
end
