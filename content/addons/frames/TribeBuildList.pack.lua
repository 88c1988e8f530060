-- The building list: a row for each building of the island on screen. The game lays the rows out and sets the
-- window's height by their number; its bottom stays where it is, and "List/Top" comes down with its top.

local tribe_ui = require("tribe_ui")
local ui = require("ui")

local WIDTH, TALLEST = 660, 700
-- The middle of the first row, from the window's middle, in the tallest window. The game gives three rows and
-- four rows a row's height of window each, but five only a third of one: so the room above the first row matches
-- the room below the last of three or four, and five rows or more scroll, the fifth showing in part.
local FIRST_ROW = 210
local TOP = TALLEST / 2 - FIRST_ROW
-- The rows show whole from the top of the first to a border's width and FADE units above the bottom of the tallest
-- window. A row scrolled past either end fades out over FADE units, under the ribbon at the top, so that no row is
-- cut across its name; the list keeps its rows within the faded edges at its ends.
local FADE = 44
local SHOWN_TOP, SHOWN_BOTTOM = 64 + FADE, -(TALLEST - TOP - 20)
local ROWS_SHOWN = { 0, (SHOWN_TOP + SHOWN_BOTTOM) / 2, 620, SHOWN_TOP - SHOWN_BOTTOM }
-- The lowest that a row's middle may stand and the whole row still show, marked for the script ("LowestRow"), which
-- scrolls the list on to the next row to build when that row stands lower.
local LOWEST_ROW = SHOWN_BOTTOM + FADE + tribe_ui.LIST_ROW[2] / 2

return ui.frame {
  module = "ui_tribe_build_list",
  with = { { type = "NGUIPopupAnimation", mTarget = "Window", mFullscreen = "Shade" } },
  ui.shade(),
  ui.panel {
    name = "Window", depth = 2, y = -30,
    with = { { type = "TribeBuildListUICtrl", Child = "List/Top/View/Rows", Settings = "List" } },
    tribe_ui.box { name = "iframe", art = "window", size = { WIDTH, TALLEST } },
    ui.group {
      name = "List", y = FIRST_ROW,
      with = { { type = "M3SVSettings", TopSticker = "Top", TabGrid = "Top/View/Rows" } },
      ui.group {
        name = "Top",
        ui.box { name = "Ribbon", sprite = "ribbon", size = { 520, 112 }, y = TOP + 12 },
        ui.label {
          name = "Title", outline = "DarkRed", font_size = 44, size = { 380, 64 }, y = TOP + 25, export = "title",
        },
        -- Its foot reaches into the list's clip, where the catcher and the rows lie: a panel of its own puts it in
        -- front of them, for the finger as for the eye.
        ui.icon_button {
          name = "Close", icon = "close", style = "red", diameter = 76, x = WIDTH / 2 - 24, y = TOP - 6,
          with = { { type = "Panel", mDepth = 4 } },
        },
        ui.group {
          name = "View",
          with = {
            {
              type = "Panel", mDepth = 3, mClipping = "Soft", mClipRegion = ROWS_SHOWN, mClipSoftness = { 0, FADE },
            },
            { type = "Z3OVScrollView", scale = { 0, 1, 0 }, scrollWheelFactor = 2 },
          },
          -- Behind the rows, so that a drag that starts between two of them scrolls the list too. It stays where it
          -- is while the rows scroll, and reaches past the clip, which is all of it that a finger can touch.
          ui.group {
            name = "Catcher", y = ROWS_SHOWN[2],
            with = { { type = "BoxCollider", mSize = { ROWS_SHOWN[3], 2 * TALLEST }, mCenterZ = 1 },
              { type = "Z3OVDragScrollView" } },
          },
          ui.group { name = "Rows", with = { { type = "Z3OVScrollObjects" } } },
        },
        ui.group { name = "LowestRow", y = LOWEST_ROW },
      },
    },
  },
}
