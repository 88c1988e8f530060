local fx = require("fx")
local palette = require("palette")
local ui = require("ui")

local function rank_circle()
  local fill = ui.sprite {
    name = "Fill", atlas = fx.ATLAS, sprite = "ring", type = "Filled", size = { 124, 124 }, colour = palette.teal,
  }
  fill.components[1].mFillDirection = "Radial"
  return ui.group {
    name = "Rank", export = "rank", with = { { type = "ProgressBar", mForeground = "Fill" } },
    ui.sprite { name = "Ring", atlas = fx.ATLAS, sprite = "ring", size = { 124, 124 }, colour = "#dcbf8e" },
    fill,
    ui.label { name = "TEXT", font_size = 54, size = { 76, 70 } },
  }
end

return ui.popup {
  module = "ui_game_over", size = { 600, 760 }, closable = false,
  ui.label { text_id = "text_ui.Score", colour = palette.violet, y = 268 },
  ui.label { name = "Score", export = "score", font_size = 104, y = 192 },
  ui.counter { name = "Best", icon = "star", export = "best", width = 300, y = 102 },
  ui.box { sprite = "well", size = { 500, 156 }, y = -24 },
  -- The experience flies in from the middle of the screen, so the rank stands there, between its two texts. A game
  -- that earns none has no second text, and the script moves the row to the middle of the well.
  ui.group {
    name = "RankRow", export = "rank_row", y = -24,
    rank_circle(),
    ui.label { name = "Caption", text_id = "text_ui.Rank", font_size = 34, size = { 150, 84 }, x = -164 },
  },
  ui.label {
    name = "Gain", export = "gain", font_size = 30, size = { 150, 84 }, colour = palette.violet, x = 164, y = -24,
  },
  ui.button { name = "PlayAgain", text_id = "text_ui.PlayAgain", icon = "restart", size = { 440, 112 }, y = -174 },
  ui.button { name = "Home", text_id = "text_ui.Home", icon = "home", style = "violet", size = { 320, 88 }, y = -284 },
}
