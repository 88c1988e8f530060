-- The first screen: the name in bricks, a board that plays a move by itself, and the way in.

local art = require("art")
local logo = require("logo")
local palette = require("palette")
local ui = require("ui")

local ATLAS = "ui/title"
-- Lazy, so that its page is let go once the title has closed.
pack.atlas(ATLAS, { lazy = true })

local CELL = 68

for _, colour in ipairs({ "red", "yellow", "green", "blue", "pink" }) do
  pack.sprite(ATLAS, colour, art.svg(CELL, CELL, art.slab(2, 2, CELL - 4, CELL - 4, 16, palette[colour])),
    { border = { 26, 0, 26, 0 } })
end

local function brick(colour, column, row, length, tracks)
  return ui.box {
    atlas = ATLAS, sprite = colour, size = { length * CELL, CELL },
    x = (column + length / 2 - 3) * CELL, y = (row - 1) * CELL, with = tracks and { ui.loop(tracks) },
  }
end

-- The yellow brick slides over the gap and drops in, and the full row flashes away. Every brick rests on one
-- below it, as on the real board; the bottom row's gap lies under the long blue brick.
local function demonstration()
  local clear = { property = "Alpha", keys = { { 0, 1 }, { 2.3, 1 }, { 2.6, 0 }, { 3.4, 0 }, { 4, 1 } } }
  local move = {
    property = "Position",
    keys = {
      { 0, -2 * CELL, CELL }, { 0.9, -2 * CELL, CELL }, { 1.6, CELL, CELL }, { 1.7, CELL, CELL }, { 1.95, CELL, 0 },
      { 2.8, CELL, 0 }, { 3.2, -2 * CELL, CELL }, { 4, -2 * CELL, CELL },
    },
  }
  return ui.group {
    name = "Board", y = -10,
    ui.box { sprite = "rounded", colour = palette.night .. "a0", size = { 6 * CELL + 32, 3 * CELL + 32 } },
    brick("green", 0, 0, 2), brick("red", 3, 0, 2), brick("blue", 5, 0, 1),
    brick("blue", 0, 1, 3, { clear }), brick("pink", 5, 1, 1, { clear }), brick("yellow", 0, 2, 2, { move, clear }),
  }
end

local glow = {
  name = "Glow",
  position = { 0, 340 },
  scale = { 480, 260, 1 },
  components = {
    {
      type = "MeshFilter",
      mMesh = {
        type = "Mesh",
        mPositions = { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } },
        mUvs = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } },
        mColors = { palette.violet, palette.violet, palette.violet, palette.violet },
        mTriangles = { 0, 1, 2, 0, 2, 3 },
      },
    },
    { type = "MeshRenderer", mSortingOrder = 1 },
  },
}

return ui.frame {
  module = "ui_title",
  with = {
    { type = "PrefabRef", m_ObjData = { { m_Obj = "Glow:MeshRenderer", m_FileUrl = "Glow", m_Type = "Material" } } },
  },
  glow,
  logo(ATLAS, { y = 350 }),
  ui.label { name = "Motto", text_id = "text_ui.Motto", font_size = 40, colour = palette.paper, y = 216 },
  demonstration(),
  ui.button { name = "Play", text_id = "text_app.GameUI-ButtonPlay", icon = "play", size = { 380, 132 }, y = -270 },
  ui.anchor("TopRight", { ui.icon_button { name = "Gear", icon = "gear", x = -72, y = -76 } }),
}
