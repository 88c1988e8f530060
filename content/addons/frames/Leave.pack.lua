local ui = require("ui")

return ui.popup {
  module = "ui_leave", title_id = "text_ui.LeaveTitle", size = { 600, 420 },
  ui.label { name = "Note", export = "note", font_size = 38, size = { 500, 110 }, y = 50 },
  ui.button { name = "Quit", text_id = "text_ui.Leave", style = "red", size = { 232, 104 }, x = -126, y = -90 },
  ui.button { name = "Stay", text_id = "text_ui.Stay", size = { 232, 104 }, x = 126, y = -90 },
}
