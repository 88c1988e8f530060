-- The list of islands: a slot for each, which grows as it passes the middle. A tap on an open island goes there.

local ui = require("ui")

local CELL = 210

return ui.popup {
  module = "ui_tribe_stage", title_id = "text_tribe.Islands", size = { 660, 560 },
  ui.group {
    name = "Pager", y = 10,
    with = {
      { type = "Panel", mDepth = 3, mClipping = "Hard", mClipRegion = { 0, 0, 600, 380 } },
      { type = "Z3OVScrollView", side = "ScrollLoop", scale = { 1, 0, 0 } },
      { type = "M3SVSettings", TabGrid = "Slots" },
    },
    ui.group {
      name = "Slots",
      with = {
        { type = "Z3OVScrollEndless", PrefabSurf = "addons/plumos/TribeStageSlot", SURFACE_NUM = 5 },
        { type = "IScrollCurveSizer", ReferenceWidth = CELL, MaxScale = 1.2, MinScale = 0.85 },
      },
    },
  },
  -- The script writes it: the way on, or, once every island is complete, that they are.
  ui.label { name = "Note", font_size = 28, size = { 560, 40 }, y = -212 },
}
