local ui = require("ui")

-- The tick on the corner of the chosen language's button.
local function chosen()
  return ui.sprite {
    name = "Chosen", sprite = "round_green", size = { 52, 54 }, x = 104, y = 46, depth = 4,
    ui.sprite { sprite = "tick", size = { 32, 32 }, y = 2, depth = 5 },
  }
end

return ui.popup {
  module = "ui_settings", title_id = "text_ui.Settings", size = { 600, 600 },
  ui.box { sprite = "well", size = { 520, 150 }, y = 136 },
  ui.sound_switches { y = 136 },
  ui.label { text_id = "text_ui.Language", font_size = 40, y = 6 },
  ui.box { sprite = "well", size = { 520, 156 }, y = -124 },
  ui.button { name = "en_us", text = "English", style = "blue", size = { 232, 104 }, x = -124, y = -128, chosen() },
  ui.button {
    name = "zh_cn", text = "简体中文", style = "orange", size = { 232, 104 }, font_size = 40, x = 124, y = -128, chosen(),
  },
}
