-- The building screen: what the next level of a building asks for, or what it has become at its top level. The
-- game shows one block or the other, moves the window and sets its height; the window's bottom stays put.
--
-- Next level: the pictures (`Child`), the bricks and the button (`Condition`), and perhaps the bonus (`GoodsCtrl`).
-- Top level: the building (`BuildLevelCtrl`) and perhaps the bonus.

local palette = require("palette")
local tribe_ui = require("tribe_ui")
local ui = require("ui")

local WIDTH = 620

-- A building's picture over its well, with its level in a pill below.
local function level_picture(name, x, height)
  return ui.group {
    name = name, x = x, y = 180,
    tribe_ui.sprite { art = "well", size = { height + 20, height + 20 }, depth = 3 },
    ui.picture { name = "Icon", size = { height, height }, depth = 4 },
    tribe_ui.box { art = "level", size = { 150, 44 }, y = -72, depth = 5 },
    tribe_ui.label { name = "TEXT", font_size = 28, size = { 130, 36 }, y = -70, depth = 6 },
  }
end

local function close(y) return ui.icon_button { name = "Close", icon = "close", style = "red", diameter = 76,
  x = WIDTH / 2 - 30, y = y } end

-- The building's name on a ribbon over the window's top edge, as every pop-up has its title; the close button
-- stands at that edge too.
local function title(close_y)
  return ui.group {
    name = "Ribbon", y = close_y + 54,
    ui.box { sprite = "ribbon", size = { 420, 92 }, depth = 7 },
    ui.label { name = "Title", outline = "DarkRed", font_size = 38, size = { 300, 52 }, y = 10, depth = 8 },
  }
end

return ui.frame {
  module = "ui_tribe_build",
  with = { { type = "NGUIPopupAnimation", mTarget = "Window", mFullscreen = "Shade" } },
  ui.shade(),
  ui.panel {
    name = "Window", depth = 2,
    with = {
      { type = "TribeBuildUICtrl", Child = "Child", Condition = "Condition", GoodsCtrl = "GoodsCtrl",
        BuildLevelCtrl = "BuildLevelCtrl" },
    },
    tribe_ui.box { name = "iframe", art = "window_glow", size = { WIDTH, 600 } },
    ui.group {
      name = "Child",
      level_picture("BuildFrom", -130, 120),
      level_picture("BuildTo", 0, 128),
      tribe_ui.sprite { name = "To", art = "arrow", size = { 48, 48 }, y = 180, depth = 6 },
      title(244),
      close(244),
    },
    ui.group {
      name = "Condition",
      -- The game outlines the title in white, so it is dark, to read on the window's light paper.
      ui.group {
        name = "TITLE", y = -8,
        tribe_ui.label { name = "TEXT", colour = palette.ink, outline = "Blue", font_size = 30, size = { 500, 40 } },
      },
      ui.group {
        name = "GoldLine", y = -72,
        ui.sprite { atlas = tribe_ui.LOBBY, sprite = tribe_ui.art.cost, type = "Sliced", size = { 320, 56 } },
        ui.group {
          name = "1",
          ui.sprite { sprite = "brick", size = { 40, 40 }, x = 20 },
          ui.label { name = "TEXT", font_size = 30, colour = palette.ink, pivot = "Left", x = 50 },
        },
      },
      tribe_ui.button {
        name = "Upgrade", label = "TEXT", text_id = "text_app.ButtonUpgrade", size = { 280, 92 }, y = -232,
        greyable = true,
      },
    },
    ui.group {
      name = "GoodsCtrl", y = -150,
      tribe_ui.box { art = "level", size = { 380, 56 }, depth = 3 },
      ui.group { name = "STATUS", tribe_ui.sprite { art = "bonus", size = { 56, 56 }, x = -150, depth = 4 } },
      -- White-outlined by the game as well, so it is dark, to read on the light blue bar.
      tribe_ui.label {
        name = "TextTitle", text_id = "text_tribe.Bonus", colour = palette.ink, font_size = 28, size = { 170, 40 },
        x = -30, depth = 5,
      },
      tribe_ui.label {
        name = "TextPercent", font_size = 32, outline = "Green", size = { 110, 44 }, x = 120, depth = 5,
      },
    },
    ui.group {
      name = "BuildLevelCtrl", active = false,
      ui.picture { name = "Icon", size = { 150, 150 }, y = 30, depth = 4 },
      tribe_ui.box { art = "level", size = { 170, 48 }, y = -90, depth = 5 },
      tribe_ui.label { name = "TEXT", font_size = 30, size = { 150, 40 }, y = -88, depth = 6 },
      title(126),
      close(126),
    },
  },
}
