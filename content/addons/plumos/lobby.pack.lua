-- The lobby's pages: the pager's slot, and the three views that a slot shows: the shop, the stage with the play
-- button, and the tribe map. The slot makes a view when it first shows its page; anchors in a view reach the
-- screen's edges through the view's own sticker. A view comes after its frame has ordered its panels, so those of
-- a view take a sorting layer above the frame's own.

local lobby = require("lobby")
local logo = require("logo")
local mage = require("mage")
local palette = require("palette")
local stage = require("stage")
local ui = require("ui")

local art = lobby.art
-- The page bar, and the room above it that the pages keep clear.
local BAR = 150
local TOP = 120

pack.template("./LobbyPage", ui.group {
  with = { { type = "StretchedSticker" }, { type = "BigSurface", m_addon = "ui_lobby_page" } },
  ui.group {
    name = "BGControl",
    ui.group {
      name = "CG-Sea",
      lobby.sprite {
        name = "Fill", sprite = art.sea, depth = -5,
        with = { ui.fill_screen(lobby.PAGE_OVERHANG), { type = "BoxCollider" }, lobby.drags() },
      },
    },
  },
})

-- The shop: its list between the top bar and the page bar, and the player's gems and boosters above it. Their pills
-- are solid, since the list scrolls under them.
local function stock(name, icon, x)
  return ui.group {
    name = name, x = x,
    ui.box { sprite = "pill_solid", size = { 112, 52 } },
    ui.sprite { name = "Icon", sprite = icon, size = { 48, 48 }, x = -34 },
    ui.label { name = "TEXT", text = "0", colour = palette.white, font_size = 30, size = { 56, 40 }, x = 18 },
  }
end

-- On the stage the counter takes the player to the shop, which its plus says; in the shop it only counts, as the
-- boosters' counters do.
local function gem_counter(o)
  local is_button = not o.counts_only
  o.counts_only = nil
  o.size = { 200, 60 }
  o[#o + 1] = ui.box { sprite = is_button and "pill" or "pill_solid", size = { 200, 56 } }
  o[#o + 1] = ui.sprite { name = "Icon", sprite = "gem", size = { 52, 52 }, x = -70 }
  o[#o + 1] = ui.label { name = "TEXT", text = "0", colour = palette.white, font_size = 32, size = { 100, 44 },
    x = is_button and 4 or 18 }
  if not is_button then return ui.group(o) end
  o[#o + 1] = ui.sprite { name = "Plus", sprite = "round_green", size = { 44, 46 }, x = 78,
    ui.sprite { sprite = "plus", size = { 28, 28 } } }
  return lobby.tap_area(o)
end

-- The list fades out over FADE units at its top, so that what is scrolled away thins into the sky below the
-- awning, where it is gone; it also fades at its foot, but under the page bar, where none of that shows. The view
-- keeps its content FADE units within its region, and the list starts there, so that at rest it stands between
-- TOP and the page bar.
local FADE = 40

pack.template("./0Shop", ui.group {
  with = { { type = "StretchedSticker" } },
  ui.anchor("TopLeft", { name = "AreaTop", offset = { 0, FADE - TOP } }),
  ui.anchor("BottomRight", { name = "AreaBottom", safe = false, offset = { 0, BAR - FADE } }),
  ui.group {
    name = "SvSets",
    with = {
      {
        type = "M3SVSettings", TopSticker = "View", TabGrid = "View/Grid", dragInst = "View/Catcher",
      },
      {
        type = "ConstraintSticker", widgetContainer = "/", kTopPosition = "/AreaTop", kBottomPosition = "/AreaBottom",
        kConstraint = "Vertical", kDesignedSpacing = 2 * FADE,
      },
    },
    ui.group {
      name = "View",
      with = {
        {
          type = "Panel", mDepth = 2, mSortingLayer = "Header", mClipping = "Soft", mClipRegion = { 0, 0, 720, 1000 },
          mClipSoftness = { 0, FADE },
        },
        { type = "Z3OVScrollView", scale = { 0, 1, 0 }, momentumAmount = 35, scrollWheelFactor = 2 },
      },
      ui.group {
        name = "Catcher",
        with = { { type = "BoxCollider", mSize = { 720, 1000 }, mCenterZ = 1 }, lobby.drags(true) },
      },
      ui.group {
        name = "Grid",
        with = { { type = "Z3OVScrollObjects" }, { type = "StoreManager", Container = "/", GoodsLayout = "All" } },
      },
    },
  },
  ui.panel {
    name = "DrawControl", layer = "Header", depth = 3,
    ui.anchor("Top", {
      safe = false,
      lobby.box {
        name = "Awning", sprite = art.awning, size = { 640, 96 }, type = "Tiled", y = -48,
        with = { { type = "WideSpriteCtrl" } },
      },
    }),
    ui.anchor("TopRight", {
      name = "TopRight", offset = { 0, -TOP / 2 },
      gem_counter { name = "BUTTON", x = -116, counts_only = true },
      stock("Blowing", "booster_Electric", -576), stock("Ghost", "booster_Ghost", -452),
      stock("Wrench", "booster_Smasher", -328),
    }),
  },
})

local function round_button(o)
  o.size = { 112, 112 }
  local caption = o.text_id and ui.label {
    name = "Caption", text_id = o.text_id, outline = "DarkBlue", font_size = 24, size = { 150, 32 }, y = -62,
  }
  local button = ui.pressable(o, ui.group {
    name = "Body", lobby.sprite { name = "Icon", sprite = o.sprite, atlas = o.atlas, size = { 112, 112 } }, caption,
  })
  return button
end

local function rank_badge()
  return lobby.tap_area {
    name = "CharLevel", size = { 240, 100 }, x = 132, y = -60,
    with = { { type = "ProgressBar", mForeground = "Track/Fill", mValue = 0 } },
    ui.box {
      name = "Track", sprite = art.bar_track, size = { 150, 30 }, x = 40, y = -12,
      ui.box { name = "Fill", sprite = art.bar_fill, size = { 142, 22 }, pivot = "Left", x = -71 },
    },
    ui.label {
      name = "Caption", text_id = "text_ui.Rank", outline = "DarkBlue", font_size = 26, size = { 150, 32 }, x = 40,
      y = 22,
    },
    lobby.sprite { name = "Badge", sprite = art.rank, size = { 96, 96 }, x = -70 },
    ui.label { name = "TEXT", text = "1", outline = "Orange", font_size = 34, size = { 50, 40 }, x = -70, y = 2 },
  }
end

-- The player's best score, in the sky over the mage's head.
local function best_score()
  return ui.group {
    name = "Best", y = 120,
    ui.box { sprite = "pill", size = { 320, 100 } },
    lobby.sprite { name = "Icon", sprite = "badge_best", size = { 64, 64 }, x = -114, y = 4 },
    ui.label {
      name = "Caption", text_id = "text_app.GameUI-BestScore", outline = "DarkBlue", font_size = 26,
      size = { 200, 32 }, x = 26, y = 24,
    },
    ui.label { name = "TEXT", text = "0", colour = palette.white, font_size = 42, size = { 200, 48 }, x = 26, y = -14 },
  }
end

-- A caption under a round button, as the wheel and the gift have theirs.
local function caption_below(button, text_id)
  local body = button.children[1]
  body.children[#body.children + 1] = ui.label {
    name = "Caption", text_id = text_id, outline = "DarkBlue", font_size = 24, size = { 150, 32 }, y = -58, depth = 3,
  }
  return button
end

-- The stage: the scenery of the board, the mage and the way into a game, with the wheel, the daily bonus and the
-- rank on the left and the gems, the settings and the adverts' offers on the right. The scenery is that of the
-- board, as wide as the page, so that none of it shows on the next one.
pack.template("./1Char", ui.group {
  with = { { type = "StretchedSticker" } },
  stage.scenery {
    name = "BoardCss", mountain = { 640, 500 }, light = { 640, 560 }, wide = true, sideways = lobby.PAGE_OVERHANG,
  },
  ui.panel {
    name = "DrawControl", layer = "FrontDecorative", depth = 3,
    ui.anchor("Bottom", {
      name = "Bottom", offset = { 0, BAR },
      ui.group {
        name = "CharGirl", y = 300, with = { { type = "SabraMageCtrl" } },
        mage.figure { name = "Girl", layer = "Header", scale = 1.6 },
      },
      lobby.button {
        name = "StartGame", text_id = "text_app.GameUI-ButtonPlay", icon = "play", size = { 380, 132 }, y = 140,
      },
    }),
    -- Between the name and the mage, whatever the screen's height.
    ui.anchor("Center", { name = "Middle", best_score() }),
    -- The game's name, small, in the sky between the two columns of buttons.
    ui.anchor("Top", {
      name = "Top", offset = { 0, -20 },
      ui.group { name = "Name", y = -250, scale = 0.6, logo(lobby.ATLAS, {}) },
    }),
    ui.anchor("TopLeft", {
      name = "TopLeft", offset = { 0, -20 },
      rank_badge(),
      round_button { name = "LUCKYSPIN", sprite = art.spin, text_id = "text_ui.LuckySpin", x = 76, y = -210 },
      round_button { name = "BONUS", sprite = art.bonus, text_id = "text_ui.DailyBonus", x = 76, y = -370 },
    }),
    ui.anchor("TopRight", {
      name = "TopRight", offset = { 0, -20 },
      gem_counter { name = "BUTTON", x = -116, y = -40 },
      ui.icon_button { name = "SETTING", icon = "gear", diameter = 88, x = -64, y = -140 },
      ui.icon_button { name = "PRIVACY", icon = "shield", style = "blue", diameter = 88, x = -64, y = -250 },
      caption_below(ui.icon_button { name = "FREEADS", icon = "video", style = "green", diameter = 88, x = -64,
        y = -360 }, "text_app.ShopUI-Chest1Name"),
    }),
  },
})

-- The note that says what a building's gem gave, with the gems that fly into it over its card: the script flies
-- one for each gem given, as many as there are here at most.
local FLYING_GEMS = 8
local flight = { name = "Flight", layer = "Header", depth = 6 }
for i = 1, FLYING_GEMS do
  flight[i] = ui.sprite { name = tostring(i), sprite = "gem", size = { 50, 50 }, active = false }
end
local gems_won = {
  name = "GemsWon", active = false,
  ui.panel {
    name = "Card", layer = "Header", depth = 5,
    ui.box { sprite = "pill_solid", size = { 230, 64 } },
    ui.sprite { name = "Icon", sprite = "gem", size = { 50, 50 }, x = -80 },
    ui.label { name = "TEXT", colour = palette.white, font_size = 32, size = { 150, 44 }, x = 22 },
  },
  ui.panel(flight),
}

-- The tribe map's share of the lobby: the island, its title, the bricks to build with, the island's icon and the
-- way to its buildings.
pack.template("./2Tribe", ui.group {
  with = { { type = "StretchedSticker" } },
  -- The island is wider than the page: the view clips it to the screen, so that it stays off the next page.
  ui.anchor("TopLeft", { name = "ScreenTop", safe = false }),
  ui.anchor("BottomRight", { name = "ScreenBottom", safe = false }),
  ui.group {
    name = "Map",
    with = {
      { type = "M3SVSettings", TopSticker = "View", TabGrid = "View/Island" },
      {
        type = "ConstraintSticker", widgetContainer = "/", kTopPosition = "/ScreenTop",
        kBottomPosition = "/ScreenBottom", kConstraint = "HorizontalCenter",
      },
    },
    ui.group {
      name = "View",
      with = {
        { type = "Panel", mDepth = 1, mSortingLayer = "Header", mClipping = "Hard", mClipRegion = { 0, 0, 720, 1600 } },
        { type = "Z3OVScrollView", scale = { 0, 0, 0 } },
      },
      -- The lobby's script puts the player's island here.
      ui.group { name = "Island" },
    },
  },
  ui.panel {
    name = "DrawControl", layer = "Header", depth = 3,
    ui.anchor("Top", {
      name = "Top2Css", offset = { 0, -70 },
      ui.group {
        name = "TITLE",
        ui.box { sprite = "ribbon", size = { 520, 100 } },
        ui.label { name = "TEXT", colour = palette.white, font_size = 40, size = { 420, 60 }, y = 6 },
      },
      -- Says that the island is complete, between its confetti and the next island: in place of the island's title,
      -- and clear of the map, so that it hides none of the buildings, least of all the one just finished, which the
      -- map has brought into view. It stands over the page's other notes too. Outlined as the title is.
      ui.panel {
        name = "IslandDone", layer = "Header", depth = 7, active = false,
        ui.box { sprite = "ribbon", size = { 600, 120 } },
        ui.label { name = "TEXT", outline = "Black", font_size = 48, size = { 480, 70 }, y = 8 },
      },
    }),
    ui.anchor("TopLeft", {
      name = "Top2Safe", offset = { 130, -170 },
      ui.group {
        name = "BrickCount",
        -- Solid, since the map's clouds pass behind it.
        ui.box { sprite = "pill_solid", size = { 200, 56 } },
        -- Within the pill's round end.
        ui.sprite { sprite = "brick", size = { 44, 44 }, x = -64 },
        ui.label { name = "TEXT", text = "0", colour = palette.white, font_size = 32, size = { 116, 44 }, x = 22 },
      },
    }),
    ui.anchor("Bottom", {
      name = "Bott1Safe", offset = { 0, BAR + 90 },
      -- Its picture has two pixels to a unit.
      lobby.tap_area {
        name = "TribeIcon", size = { 300, 300 }, scale = 0.5, x = -200,
        ui.picture { name = "Image", size = { 280, 280 }, depth = 1 },
      },
      lobby.button { name = "GotoBuild", icon = "hammer", size = { 300, 116 }, x = 80 },
    }),
    -- Says what a building's gem bubble gave: the script puts it at the bubble, keeps it beside the bubble as the
    -- map moves, lets its card rise, and flies the gems from the bubble into the card's icon. The card fades in
    -- and out. It stands in the page's header, so that a pop-up opened over the map covers it.
    ui.group(gems_won),
  },
})
