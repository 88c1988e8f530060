-- The game's screen. The board and all that stands on it are scaled as one, into the room between the bar at the
-- top and the boosters at the bottom.

local fx = require("fx")
local mage = require("mage")
local palette = require("palette")
local stage = require("stage")
local ui = require("ui")

local TOP_BAR, BOOSTER_BAR = 100, 136

-- In the board's units, from the frame's lower edge.
local GRID_Y, FRAME_TOP, HEIGHT = 44, 696, 810
-- Above the tutorial's tip, whose middle the curtains hold at 310.
local LOCK_NOTE_IN_TUTORIAL_Y = 470

local function piece(o)
  o.atlas = fx.ATLAS
  return ui.box(o)
end

-- Labels take a depth above the pictures, so that neither breaks the other's draw call.
local function caption(o)
  o.outline, o.depth = "Black", 3
  return ui.label(o)
end

local function header()
  return ui.group {
    name = "Header", y = FRAME_TOP - 19, with = { { type = "BoardProgressCtrl", PROGRESS = "Bar" } },
    piece {
      name = "Bar", sprite = "groove", size = { 330, 20 }, x = 19,
      with = { { type = "ProgressBar", mForeground = "Fill", mValue = 0 } },
      piece { name = "Fill", sprite = "progress", size = { 324, 14 }, pivot = "Left", x = -162 },
    },
    ui.group {
      name = "STATUS", x = -200, export = "level",
      piece { sprite = "badge", size = { 98, 32 } },
      caption { text_id = "text_ui.Level", font_size = 19, size = { 54, 26 }, x = -15, y = 2 },
      caption { name = "TEXT", font_size = 24, size = { 32, 32 }, x = 28, y = 2 },
    },
    ui.group {
      name = "MULTI", x = 219,
      piece { sprite = "badge", size = { 60, 32 } },
      caption { name = "TEXT", font_size = 24, size = { 50, 32 }, y = 2 },
    },
  }
end

local function goals()
  local function slot(name, x)
    return ui.group {
      name = name, x = x, with = { { type = "GoalUi", GoalImage = "Picture", CompletedImage = "Tick" } },
      fx.sprite { name = "Picture", layer = "BossShape" },
      fx.sprite { name = "Tick", layer = "BossShape", y = -45 },
      ui.group { name = "GoalNumber", y = -45, caption { name = "TEXT", font_size = 32 } },
    }
  end
  local manager = {
    type = "GoalManager", PositionFixer = "Slots", Goal1 = "Slots/Goal1", Goal2 = "Slots/Goal2",
    GoalCompleted = fx.picture("reached"),
  }
  return ui.group {
    name = "Goals", x = -182, y = FRAME_TOP + 62, scale = 0.8, with = { manager }, export = "goals",
    piece { sprite = "tray", size = { 184, 108 }, y = -16 },
    ui.group { name = "Slots", slot("Goal1", -44), slot("Goal2", 44) },
  }
end

local function banners()
  return ui.group {
    name = "Banners", y = 250, scale = 1.55, with = { { type = "RisingMultiplierCtrl" } },
    ui.label { name = "TEXT", outline = "Blue", y = 20 },
    ui.label {
      name = "PrefabLevelUp3", outline = "Blue", colour = palette.yellow, active = false,
      ui.label { name = "SubTitle", outline = "Blue", y = -42 },
    },
  }
end

-- At half scale the hand's stroke is one cell long. The game keeps the cloth 800 wide, so it is stretched here.
--
-- The curtains hang from the board, which a tall screen fits by its width: there the screen reaches further above
-- and below the board, in the board's units, the taller the screen is. The upper curtain's top and the lower one's
-- foot lie beyond the screen's edges on any screen up to eight times as tall as it is wide, such as 600x4800. In
-- the curtains' units, from the board's foot. The lower curtain's top lies at the lower edge of the frame's rim, so
-- that the whole rim, its round corners too, stays in the light, while the frame's soft shadow below it is dimmed
-- with the rest; left in the light, that shadow showed as a pale line under the frame.
local CURTAIN_TOP, CURTAIN_FOOT, BOTTOM_CURTAIN_TOP = 5400, -3700, 0

local function curtains()
  local function cloth(path, height)
    local made = ui.picture { name = "pnlEmpty", path = path, size = { 800, height }, pivot = "Top" }
    made.scale = { 6, 1, 1 }
    return made
  end
  local bottom_height = BOTTOM_CURTAIN_TOP - CURTAIN_FOOT
  return ui.panel {
    name = "Curtains", layer = "VeryFront", depth = 4, scale = 0.5, active = false, export = "curtains",
    with = { { type = "CurtainEndCtrl" } },
    ui.group { name = "Top2NSA", y = CURTAIN_TOP, cloth(nil, 2) },
    ui.group {
      name = "Bott2NSA", y = BOTTOM_CURTAIN_TOP, cloth("addons/textures/top-b", bottom_height),
      ui.group { name = "B3", y = -bottom_height },
    },
    ui.group {
      name = "Tip", y = 620, scale = 1.5,
      ui.box { sprite = "panel", size = { 620, 210 }, depth = 1 },
      ui.label { name = "Text", export = "tip", font_size = 40, size = { 540, 140 }, y = 8, depth = 2 },
    },
    ui.group {
      name = "Pointer", export = "pointer", active = false,
      ui.sprite {
        atlas = fx.ATLAS, sprite = "arrow", size = { 110, 100 }, angle = -90, depth = 3,
        with = { ui.loop { { property = "Y", keys = { { 0, 100 }, { 0.4, 60 }, { 0.8, 100 } } } } },
      },
    },
  }
end

-- Says when a locked booster opens, for a moment after a tap on it. It stands over the board's lowest row, within
-- the frame at every size, and clear of the next row's preview below that row; it is drawn in front of the rows.
-- Says what the goals gave, for a moment, over the header's bar between the level and the multiplier. The goals
-- raise the level, whose banner rises through the rows below to just under the header; the note scales with the
-- board, so it keeps clear of the banner, the mage and the counters at every size.
local function gems_note()
  return ui.panel {
    name = "GemsWon", layer = "VeryFront", depth = 5, x = 19, y = FRAME_TOP - 21, active = false,
    ui.box { sprite = "pill_solid", size = { 200, 32 } },
    caption { name = "TEXT", font_size = 22, size = { 180, 28 } },
  }
end

local function lock_note()
  return ui.panel {
    name = "LockNote", layer = "VeryFront", depth = 5, y = GRID_Y + 36, active = false,
    -- Solid, as the rows' marks would show through a see-through pill behind its text.
    ui.box { sprite = "pill_solid", size = { 360, 50 } },
    ui.sprite { sprite = "lock", size = { 30, 30 }, x = -152 },
    caption { name = "TEXT", font_size = 22, size = { 290, 32 }, x = 16 },
  }
end

-- The frame, 524 by 702, from its pieces in the board's atlas: the body sliced across, and over it the cells,
-- whose two columns repeat, and the dashed line. Each piece's top left corner is at its place in the frame.
local function frame()
  local left = -262
  local function at(sprite, x, y, size, type)
    return ui.sprite {
      atlas = fx.ATLAS, sprite = sprite, type = type, size = size, pivot = "TopLeft", x = left + x, y = FRAME_TOP - y,
    }
  end
  local pieces = { at("frame", 0, 0, { 524, 702 }, "Sliced") }
  for column = 0, 3 do pieces[#pieces + 1] = at("cells", 18 + column * 122, 40, { 122, 612 }) end
  pieces[#pieces + 1] = at("dashes", 18, 98, { 488, 7 })
  pieces[#pieces + 1] = lock_note()
  -- Where the note stands while the tutorial shows: above its tip, clear of its rows and its hand below the tip.
  pieces[#pieces + 1] = ui.group { name = "LockNoteInTutorial", y = LOCK_NOTE_IN_TUTORIAL_Y }
  pieces[#pieces + 1] = gems_note()
  return ui.group { name = "Frame", unpack(pieces) }
end

local function board()
  local fit = { type = "BoardFillCtrl", Container = "/", ReferenceTop = "/RoomTop", BottomPosition = "/RoomBottom" }
  return ui.panel {
    name = "Fit", layer = "Header", with = { fit },
    ui.group { name = "BoardTileWhite3", with = { { type = "Widget", mWidth = 468, mHeight = HEIGHT } } },
    frame(),
    header(),
    goals(),
    ui.group {
      name = "Mage", x = 176, y = FRAME_TOP + 1, scale = 0.8, with = { { type = "SabraEmotionCtrl" } },
      mage.figure { name = "Emotion", layer = "Header" },
    },
    ui.group { name = "Ref", y = GRID_Y },
    ui.group { name = "Center", y = GRID_Y + 305 },
    ui.group {
      name = "Well", y = GRID_Y, with = { { type = "SpriteMask", mRect = { -260, -4, 520, 620 } } },
      fx.sprite { name = "Highlighter", sprite = "beam", layer = "Header", order = 1, active = false },
      ui.group { name = "Grid" },
    },
    ui.group { name = "Effects" },
    ui.panel {
      name = "Texts", layer = "FrontDecorative", depth = 3,
      -- The floating amounts, on a panel of their own: while the result shows, the script lifts them over it, as
      -- the result's rank pops its gain there. Their sorting order puts them over a pop-up of that layer then.
      ui.group { name = "Points", with = { { type = "Panel", mDepth = 3, mSortingOrder = 1 } } },
      banners(),
    },
    curtains(),
  }
end

-- The colour booster shows the ghost of the colour that it would take, which is no widget.
local function booster(name, sprite, x)
  local button = ui.pressable(
    { name = name, x = x, size = { 104, 108 } },
    ui.sprite { name = "Body", sprite = "round_violet", size = { 104, 108 } })
  local full = ui.sprite { name = "FullSprite", sprite = sprite, size = { 66, 66 }, y = 5 }
  if name == "CleanColorBooster" then
    full = fx.sprite { name = "FullSprite", picture = "ui/common.atlas#" .. sprite, layer = "Header", order = 1, y = 5 }
  end
  for _, part in ipairs({
    full,
    ui.sprite { name = "GraySprite", sprite = sprite, size = { 66, 66 }, y = 5, colour = palette.dusk .. "b0" },
    ui.sprite {
      name = "PlusSignCounter", sprite = "BottomUi-Circle", size = { 38, 38 }, x = 42, y = -36,
      ui.sprite { name = "imgPlusSign", sprite = "plus", size = { 28, 28 } },
      ui.sprite { name = "imgLocked", sprite = "lock", size = { 44, 44 }, x = -6, y = 6 },
      caption { name = "COUNT", font_size = 26, size = { 32, 34 } },
    },
  }) do
    table.insert(button.children, part)
  end
  -- The game shows the locked look only while the booster is locked, and takes the button's touches away then:
  -- so the locked look takes them, and answers.
  for _, part in ipairs(button.children) do
    if part.name == "GraySprite" then table.insert(part.components, { type = "BoxCollider", mSize = { 104, 108 } }) end
  end
  return button
end

-- It waits beyond the screen's edge.
local function present_panel()
  local function offer(name, sprite, count)
    return ui.group { name = name, y = 22, ui.sprite { sprite = sprite, size = { 56, 56 }, x = count and -24 }, count }
  end
  local panel = {
    type = "PresentAdPanel", pnlGemPresent = "Gems", pnlBoosterBlowing = "Electric",
    pnlBoosterCollector = "Ghost", pnlBoosterWrench = "Wrench",
  }
  return ui.group {
    name = "Present", x = 192, with = { panel },
    ui.pressable({ name = "Take", size = { 140, 120 } },
      ui.box { name = "Body", sprite = "button_green", size = { 140, 120 } }),
    offer("Gems", "gem", caption { name = "COUNT", font_size = 34, x = 30 }),
    offer("Electric", "booster_Electric"), offer("Ghost", "booster_Ghost"), offer("Wrench", "booster_Smasher"),
    -- A tap pays for it with a video, as the pop-up's button says.
    ui.sprite { name = "Video", sprite = "video", size = { 34, 34 }, x = -44, y = -22 },
    caption {
      name = "TEXT", text = "20", font_size = 32, pivot = "Right", x = 18, y = -24,
      caption { name = "M", text = ".0", font_size = 24, pivot = "Left", y = -2 },
    },
  }
end

local function bars()
  return ui.panel {
    name = "Bars", layer = "Header", depth = 2,
    ui.anchor("TopLeft", { ui.icon_button { name = "Pause", icon = "pause", diameter = 80, x = 62, y = -56 } }),
    ui.anchor("Top", {
      name = "Best", offset = { 0, -54 },
      ui.box { sprite = "pill", size = { 230, 56 } },
      ui.sprite { sprite = "star", x = -102, y = 2 },
      caption { name = "BEST", font_size = 24, size = { 66, 32 }, x = -36, colour = palette.gold },
      caption { name = "TEXT", font_size = 34, size = { 104, 48 }, x = 48 },
    }),
    ui.group {
      name = "Purse",
      ui.anchor("TopRight", {
        name = "Gold", offset = { -166, -54 },
        ui.counter { name = "Gems", icon = "gem", width = 160, x = 64, export = "gems" },
      }),
      ui.anchor("BottomRight", { name = "1P", offset = { -84, BOOSTER_BAR / 2 }, present_panel() }),
    },
    ui.anchor("Bottom", {
      -- A little above the middle of its bar, so that the counters keep off the screen's edge.
      name = "Boosters", offset = { 0, BOOSTER_BAR / 2 + 4 },
      booster("ElectricBooster", "booster_Electric", -118), booster("CleanColorBooster", "booster_Ghost", 0),
      booster("WrenchBooster", "booster_Smasher", 118),
    }),
    ui.anchor("BottomLeft", {
      ui.group {
        name = "BrickCount", x = 90, y = BOOSTER_BAR / 2, with = { { type = "PopBrickCountCtrl" } },
        ui.box { sprite = "pill", size = { 190, 64 } },
        ui.group {
          name = "Child",
          ui.sprite { sprite = "brick", size = { 44, 44 }, x = 14 },
          caption { name = "TEXT", pivot = "Left", x = 42 },
        },
      },
    }),
  }
end

-- The game moves these along y = 300, and waits with them 900 units off the middle before and after they show. So
-- that they wait unseen beyond the edge of the broadest screen (960 units, at 3 by 4), a strip is at most
-- 840 units wide at the scale it leaves at: 1 for the start's, 1.3 for the game over's. Its ends show on a broad
-- screen, so they are round.
local function note(name, font_size, width, strip)
  return ui.group {
    name = name, active = false,
    ui.box { sprite = "rounded", size = { strip, font_size * 1.7 }, colour = palette.night .. "c8" },
    ui.label { name = "TEXT", font_size = font_size, size = { width, font_size * 1.5 }, outline = "Blue" },
  }
end

local puzzle = {
  type = "SlidePuzzle",
  TextGameOverNote = "Notes/GameOver", TextGameStartFirst = "Notes/Start", TextDiamond = "Bars/Purse",
  BrickGrid = "Fit/Well/Grid", BrickHighlighter = "Fit/Well/Highlighter", RisingPointCtrl = "Fit/Texts/Points",
  BoardBooster = "Bars/Boosters", EffectParentCtrl = "Fit/Effects", RisingMultiplier = "Fit/Texts/Banners",
  BoardCenter = "Fit/Center", BoardCssCtrl = "Scenery", BoardFillCtrl = "Fit", BoardTopCtrl = "Fit/Header",
  EmotionCtrl = "Fit/Mage", GoalsCtrl = "Fit/Goals", BestScoreCtrl = "Bars/Best",
  BrickCountCtrl = "Bars/BottomLeft/BrickCount", PresentBlockContainer = "Bars/Purse/1P/Present",
}

return ui.frame {
  module = "ui_board", layer = "Default", with = { puzzle, { type = "MoveSuggester" } },
  stage.scenery { name = "Scenery", mountain = { 1000, 620 }, light = { 1000, 700 } },
  -- The marks come before the board, which measures them as soon as they are in place.
  ui.anchor("Top", { name = "RoomTop", offset = { 0, -TOP_BAR } }),
  ui.anchor("Bottom", { name = "RoomBottom", offset = { 0, BOOSTER_BAR } }),
  board(),
  bars(),
  ui.panel {
    name = "Notes", layer = "VeryFront", depth = 5, y = -280,
    note("Start", 120, 600, 820), note("GameOver", 70, 500, 640),
  },
}
