local ui = require("ui")

return ui.popup {
  module = "ui_settings", title_id = "text_ui.Settings", size = { 600, 440 },
  ui.label { text_id = "text_ui.Language", font_size = 40, y = 86 },
  ui.box { sprite = "well", size = { 520, 156 }, y = -50 },
  ui.button { name = "en_us", text = "English", style = "blue", size = { 232, 104 }, x = -124, y = -54 },
  ui.button { name = "zh_cn", text = "简体中文", style = "orange", size = { 232, 104 }, font_size = 40, x = 124, y = -54 },
}
