local ui = require("ui")

return ui.popup {
  module = "ui_pause", title_id = "text_ui.Paused", size = { 580, 660 },
  ui.box { sprite = "well", size = { 490, 150 }, y = 166 },
  ui.sound_switches { y = 166, export = "switches" },
  -- A round button as the sound switches beside it are, with the board keeper of the skin in use on it.
  ui.pressable(
    {
      name = "Skin", export = "skin", size = { 104, 108 }, x = 150, y = 166,
      ui.picture { name = "Keeper", size = { 75, 60 }, y = 4 },
    },
    ui.sprite { name = "Body", sprite = "round_blue", size = { 104, 108 } }),
  ui.button { name = "Resume", text_id = "text_ui.Resume", icon = "play", size = { 420, 108 }, y = 14 },
  ui.button {
    name = "Restart", text_id = "text_ui.Restart", icon = "restart", style = "orange", size = { 420, 100 }, y = -104,
  },
  ui.button { name = "Home", text_id = "text_ui.Home", icon = "home", style = "violet", size = { 420, 100 }, y = -218 },
}
