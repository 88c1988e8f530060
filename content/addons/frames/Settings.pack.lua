local ui = require("ui")

-- The tick on the corner of the chosen language's button.
local function chosen()
  return ui.sprite {
    name = "Chosen", sprite = "round_green", size = { 52, 54 }, x = 104, y = 46, depth = 4,
    ui.sprite { sprite = "tick", size = { 32, 32 }, y = 2, depth = 5 },
  }
end

-- The paper's rim is 13 units at its sides and 27 at its foot, and the ribbon takes 64 units below its top edge:
-- the wells keep as much cream beside them as below, and a little under the ribbon.
return ui.popup {
  module = "ui_settings", title_id = "text_ui.Settings", size = { 600, 556 },
  ui.box { sprite = "well", size = { 520, 150 }, y = 114 },
  ui.sound_switches { y = 114 },
  ui.label { text_id = "text_ui.Language", font_size = 40, y = -16 },
  ui.box { sprite = "well", size = { 520, 156 }, y = -146 },
  ui.button { name = "en_us", text = "English", style = "blue", size = { 232, 104 }, x = -124, y = -150, chosen() },
  ui.button {
    name = "zh_cn", text = "简体中文", style = "orange", size = { 232, 104 }, font_size = 40, x = 124, y = -150, chosen(),
  },
}
