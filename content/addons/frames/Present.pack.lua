local ui = require("ui")

-- The host fills in what is below "Offer".
return ui.popup {
  module = "ui_present", title_id = "text_ui.Present", size = { 540, 520 },
  ui.box { sprite = "well", size = { 400, 190 }, y = 62 },
  ui.group {
    name = "Offer", export = "offer",
    ui.picture { name = "Image", x = -70, y = 62, with = { { type = "RFX4_TweenPudding" } } },
    ui.label { name = "COUNT", font_size = 72, x = 84, y = 62 },
    ui.button { name = "Claim", icon = "video", size = { 380, 112 }, y = -130 },
    -- Where the button's own text would be, beside its icon.
    ui.label { name = "TEXT", font_size = 42, outline = "Green", x = 32, y = -122, size = { 256, 80 } },
  },
}
