-- The lobby: a pager of three pages (the shop, the stage and the tribe map) over a bar of three page buttons. The
-- pages themselves are in addons/plumos/lobby.pack.lua.

local lobby = require("lobby")
local palette = require("palette")
local ui = require("ui")

local art = lobby.art
local BAR_HEIGHT, BUTTON_SPACING = 150, 224
local PAGE_NAMES = { "text_ui.PageShop", "text_ui.PagePlay", "text_ui.PageTribe" }

-- The poses of a page button's face: small and at rest, or large, raised and named.
local SMALL = { scale = 1, y = 0, alpha = 0, icon_y = 0, icon_scale = 1 }
local LARGE = { scale = 1.14, y = 16, alpha = 1, icon_y = 22, icon_scale = 0.86 }
local SECONDS = 0.25

local function pose_tracks(from, to, seconds, shift)
  local tracks = {
    { path = "child", property = "Scale", ease = "OutBack", keys = { { 0, from.scale }, { seconds, to.scale } } },
    { path = "child", property = "Y", ease = "OutQuad", keys = { { 0, from.y }, { seconds, to.y } } },
    { path = "child/Name", property = "Alpha", keys = { { 0, from.alpha }, { seconds, to.alpha } } },
    { path = "child/Icon", property = "Y", keys = { { 0, from.icon_y }, { seconds, to.icon_y } } },
    { path = "child/Icon", property = "Scale", keys = { { 0, from.icon_scale }, { seconds, to.icon_scale } } },
    { path = "child/Selected", property = "Alpha", keys = { { 0, from.alpha }, { seconds, to.alpha } } },
  }
  if shift then
    tracks[#tracks + 1] = {
      path = "child", property = "X", keys = { { 0, 0 }, { seconds * 0.4, shift }, { seconds, 0 } },
    }
  end
  return tracks
end

local function clip(name, tracks) return { type = "AnimationClip", name = name, mTracks = tracks } end

-- The clips that the lobby plays as the selection passes from one button to another.
local function clips(page)
  local made = {}
  for _, direction in ipairs({ "Left", "Right" }) do
    local lean = direction == "Left" and -12 or 12
    made[#made + 1] = clip(("Button_%d_SmallTo%s"):format(page, direction), pose_tracks(LARGE, SMALL, SECONDS, lean))
    made[#made + 1] = clip(("Button_%d_MoveTo%s"):format(page, direction), pose_tracks(SMALL, SMALL, SECONDS, lean))
    made[#made + 1] = clip(("Button_%d_%sToLarge"):format(page, direction), pose_tracks(SMALL, LARGE, SECONDS))
  end
  return made
end

-- The stage page is the first one chosen, and the first choice plays no clip.
local function page_button(page)
  local rest = page == 1 and LARGE or SMALL
  local animator = {
    type = "Animator", mClips = clips(page), mDefaultClip = clip("Rest", pose_tracks(rest, rest, 0.01)),
  }
  return ui.group {
    name = "Button_" .. page, x = (page - 1) * BUTTON_SPACING,
    ui.group {
      name = "child", with = { animator },
      ui.group {
        name = "child",
        lobby.box { name = "Plain", sprite = art.page_button, size = { 170, 120 }, depth = 2 },
        lobby.box { name = "Selected", sprite = art.page_button_selected, size = { 170, 120 }, depth = 3 },
        lobby.sprite { name = "Icon", sprite = art.page_icons[page + 1], size = { 84, 84 }, depth = 4 },
        -- Under the raised icon, which shrinks a little to make room, and on the face, clear of its lower rim.
        ui.label {
          name = "Name", text_id = PAGE_NAMES[page + 1], outline = "DarkBlue", font_size = 26, size = { 150, 32 },
          y = -25, depth = 5,
        },
        ui.group {
          name = "Button", with = { { type = "BoxCollider", mSize = { 200, 140 }, mCenter = { 0, -2 } } },
        },
      },
    },
  }
end

local function bar()
  local buttons = {
    name = "DownCtrl", y = BAR_HEIGHT / 2 + 6, with = { { type = "ButtonDownCtrl" } },
    -- The buttons grow with the width of a broad screen, and the bar only widens; this copy of the bar grows with
    -- them, so that they never stand above its top, where what lies under their rims would show through.
    ui.group {
      name = "Under",
      lobby.box {
        name = "Bar", sprite = art.bar, size = { 724, BAR_HEIGHT + 40 }, pivot = "Bottom",
        y = -40 - (BAR_HEIGHT / 2 + 6), depth = 0,
      },
    },
    -- The glow that the lobby slides along the bar to the chosen button, round whose rim it shows.
    lobby.sprite { name = "CG_Front", sprite = art.page_front, size = { 400, 180 }, depth = 1, scale = 0.64 },
  }
  for page = 0, 2 do buttons[#buttons + 1] = page_button(page) end
  return ui.panel {
    name = "MonoView", layer = "VeryFront", depth = 10,
    ui.anchor("Bottom", {
      safe = false,
      lobby.box {
        name = "Bar", sprite = art.bar, size = { 720, BAR_HEIGHT + 40 }, pivot = "Bottom", y = -40,
        with = { { type = "BoxCollider", mSize = { 720, BAR_HEIGHT + 40 } }, { type = "WideSpriteCtrl" } },
      },
    }),
    ui.anchor("Bottom", { name = "Buttons", ui.group(buttons) }),
  }
end

return ui.frame {
  module = "ui_lobby", layer = "Default",
  with = {
    {
      type = "ModuleMediator", MonoView = "MonoView/Buttons", Container = ".", TopPosition = "TopPosition",
      DownPosition = "DownPosition",
    },
  },
  ui.anchor("Top", { name = "TopPosition" }),
  ui.anchor("Bottom", { name = "DownPosition", offset = { 0, BAR_HEIGHT } }),
  ui.box { name = "Backing", sprite = "white", colour = palette.night, depth = -10, with = { ui.fill_screen() } },
  ui.group {
    name = "ScrollView",
    with = {
      { type = "Panel", mDepth = 1 },
      { type = "Z3OVScrollView", side = "ScrollLoop", scale = { 1, 0, 0 }, momentumAmount = 35 },
      { type = "M3SVSettings", TabGrid = "ChildParent" },
    },
    ui.group {
      name = "ChildParent",
      with = {
        {
          type = "Z3OVScrollEndless", PrefabSurf = "addons/plumos/LobbyPage", SURFACE_NUM = 3,
          PagedSide = "HorizontalFit",
        },
        -- A cell is as wide as the screen: with so high a reference, the width alone decides.
        { type = "IScrollCurveSizer", ReferenceWidth = 720, ReferenceHeight = 1000000, MaxScale = 1, MinScale = 1 },
      },
    },
  },
  bar(),
}
