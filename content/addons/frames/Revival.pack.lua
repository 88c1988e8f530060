local fx = require("fx")
local palette = require("palette")
local ui = require("ui")

local function goal(name, x)
  return ui.group {
    name = name, x = x,
    ui.group {
      name = "Child",
      fx.sprite {
        name = "GoalSprite", layer = "Dialog", order = 1,
        fx.sprite { name = "TargetReached", layer = "Dialog", order = 2, x = 20, y = -17, scale = 0.8 },
      },
    },
  }
end

local summary = {
  type = "GoalInfoRevival", PositionFixer = "Row", GoalUi1 = "Row/First", GoalUi2 = "Row/Second",
  GoalCompleted = fx.picture("reached"), GoalFailed = fx.picture("missed"),
}

return ui.popup {
  module = "ui_revival", title_id = "text_ui.KeepGoing", size = { 580, 700 }, closable = false,
  ui.label { text_id = "text_ui.Score", colour = palette.violet, y = 236 },
  ui.label { name = "Score", export = "score", font_size = 92, y = 166 },
  ui.box { sprite = "well", size = { 490, 150 }, y = 22 },
  ui.group {
    name = "Goals", export = "goals", y = 24, scale = 1.8, with = { summary },
    ui.group { name = "Row", goal("First", -44), goal("Second", 44) },
  },
  ui.button { name = "Revive", text_id = "text_ui.Revive", icon = "video", size = { 420, 116 }, y = -132 },
  ui.button { name = "GiveUp", text_id = "text_ui.GiveUp", style = "violet", size = { 320, 88 }, y = -248 },
}
