-- The update screen: the twilight, the name in bricks, and a card with what the update is doing. It is shown
-- before the store exists, so all that it draws is in its own atlas. A tap anywhere answers the script.

local art = require("art")
local logo = require("logo")
local palette = require("palette")
local twilight = require("twilight")
local ui = require("ui")

local ATLAS = "game_update/screen"

local function sprite(name, width, height, body, settings)
  pack.sprite(ATLAS, name, art.svg(width, height, body, palette), settings)
end

pack.sprite(ATLAS, "sky", twilight.sky, { scale = 1, border = { 0, 8, 0, 8 } })
pack.sprite(ATLAS, "hills", twilight.hills, { scale = 1.5 })
pack.sprite(ATLAS, "moon", twilight.moon)
sprite("sparkle", 32, 32, '<path d="M16 0Q18 14 32 16Q18 18 16 32Q14 18 0 16Q14 14 16 0z" fill="#fff"/>')
sprite("card", 120, 120, [[<rect y="8" width="120" height="112" rx="40" fill="$night" opacity=".35"/>
  <rect width="120" height="112" rx="40" fill="$night" fill-opacity=".78" stroke="$lilac" stroke-opacity=".5"
    stroke-width="3"/>]], { border = { 46, 50, 46, 46 } })
sprite("groove", 48, 44, [[<rect width="48" height="44" rx="22" fill="#120f33"/>
  <rect y="4" width="48" height="40" rx="20" fill="$dusk"/>]], { border = { 22, 20, 22, 22 } })
sprite("fill", 40, 32, art.gradient("g", "#fff1a6", palette.gold, palette.orange) .. [[
  <rect width="40" height="32" rx="16" fill="#c9602a"/><rect width="40" height="28" rx="14" fill="url(#g)"/>
  <rect x="8" y="4" width="24" height="7" rx="3.5" fill="#fff" opacity=".5"/>]], { border = { 17, 16, 17, 15 } })
for _, colour in ipairs({ "red", "yellow", "green", "blue" }) do
  sprite(colour, 56, 40, art.slab(2, 2, 52, 36, 12, palette[colour]))
end

local function picture(o)
  o.atlas = ATLAS
  return ui.sprite(o)
end

-- Four bricks that hop in turn while the update works.
local function hopping_bricks()
  local bricks = { name = "Bricks", y = 148 }
  for i, colour in ipairs({ "red", "yellow", "green", "blue" }) do
    local start = 0.15 * i
    bricks[i] = picture {
      sprite = colour, size = { 56, 40 }, x = (i - 2.5) * 68,
      with = { ui.loop { { property = "Y", keys = { { 0, 0 }, { start, 0 }, { start + 0.18, 22 }, { start + 0.36, 0 },
        { 1.6, 0 } } } } },
    }
  end
  return ui.group(bricks)
end

local function stars()
  local group = { name = "Stars" }
  for i = 1, 40 do
    local size, period = math.random(6, i % 5 == 0 and 24 or 12), 2 + 3 * math.random()
    group[i] = picture {
      sprite = "sparkle", size = { size, size }, colour = palette.paper .. "99",
      x = math.random(-480, 480), y = math.random(-60, 780),
      with = i % 4 == 0 and { ui.loop { { property = "Alpha", keys = { { 0, 0.9 }, { period / 2, 0.2 },
        { period, 0.9 } } } } } or nil,
    }
  end
  return ui.group(group)
end

-- The name, and the motto in the player's language.
local function titled_logo(name, motto)
  return logo(ATLAS, {
    name = name, y = 330, active = false,
    ui.label { text = motto, font_size = 40, colour = palette.paper, y = -130, size = { 640, 56 } },
  })
end

local function card()
  return ui.group {
    name = "Card", y = -300,
    hopping_bricks(),
    picture { type = "Sliced", sprite = "card", size = { 600, 230 } },
    ui.label { name = "Title", font_size = 34, outline = "Black", y = 44, size = { 540, 90 }, depth = 3 },
    picture {
      name = "Bar", type = "Sliced", sprite = "groove", size = { 500, 44 }, y = -40,
      with = { { type = "ProgressBar", mForeground = "Fill", mValue = 0 } },
      picture { name = "Fill", type = "Sliced", sprite = "fill", size = { 488, 32 }, pivot = "Left", x = -244, y = 1 },
      ui.label { name = "Percent", text = "0%", font_size = 24, outline = "DarkBlue", depth = 3, y = 2 },
    },
  }
end

local camera = {
  name = "Camera",
  components = {
    { type = "Camera", mBackground = palette.night, mDepth = 10, mLayers = { "Updater" } }, { type = "EventCamera" },
  },
}

return {
  name = "GameUpdater",
  layer = "Updater",
  components = {
    { type = "WidgetRoot", mHeight = 1280, mMinWidth = 720 },
    { type = "StretchedSticker" },
    { type = "Panel", mDepth = 1 },
    {
      type = "GameUpdater", m_VersionLabel = "Version", m_ProgressText = "Card/Bar/Percent",
      m_PromptTitle = "Card/Title", m_ProgressBar = "Card/Bar", m_LOGO_us = "LogoUs", m_LOGO_zh = "LogoZh",
      m_LOGO_jp = "LogoJp",
    },
  },
  children = {
    camera,
    -- Wider than any screen in portrait, so that no bar shows at the sides.
    picture { name = "Sky", type = "Sliced", sprite = "sky", size = { 1600, 1300 } },
    stars(),
    picture { name = "Moon", sprite = "moon", size = { 200, 200 }, x = -230, y = 510 },
    picture { name = "Hills", sprite = "hills", size = { 1400, 476 }, pivot = "Bottom", y = -650 },
    titled_logo("LogoUs", "Slide. Drop. Clear!"),
    titled_logo("LogoZh", "滑动，落下，消除！"),
    titled_logo("LogoJp", "Slide. Drop. Clear!"),
    card(),
    ui.label { name = "Version", font = "fonts/text", font_size = 24, colour = palette.lilac, y = -590,
      size = { 600, 32 } },
    ui.group {
      name = "Tap",
      with = {
        { type = "Widget", mWidth = 1600, mHeight = 1300, mAutoResizeCollider = true }, { type = "BoxCollider" },
        { type = "ButtonCallLua", luaFunction = "retry" },
      },
    },
  },
}
