-- The kit that every screen is built from; docs/screens.md shows how.
--
-- Each constructor takes one table. Its list part is the children, which are drawn in order, and all know
--   name, x, y, scale, angle, active
--   size = {width, height}, pivot, colour, depth    of the widget
--   export = "score"                                gives the frame's script `self.u_score`
--   with = {...}                                    further components

local palette = require("palette")

local ui = {}

local ATLAS = "ui/common"
local exports = {}
-- In front of the interface's camera, in the world's units.
local NEAR_DISTANCE = -20

local function append(list, more)
  for _, item in ipairs(more or {}) do list[#list + 1] = item end
  return list
end

-- `parts` are children that stand before those of the options.
local function node(o, components, export_kind, parts)
  local made = {
    name = o.name,
    active = o.active,
    position = { o.x or 0, o.y or 0 },
    scale = o.scale and { o.scale, o.scale, 1 },
    rotation = o.angle and { 0, 0, o.angle },
    components = append(components or {}, o.with),
    children = append(parts or {}, o),
  }
  exports[made] = o.export and { mRefName = "u_" .. o.export, script = export_kind or "GameObject" }
  return made
end

local function widget(o, fields, default_size)
  local size = o.size or default_size
  fields.mWidth, fields.mHeight = size[1], size[2]
  fields.mPivot, fields.mColor, fields.mDepth = o.pivot, o.colour, o.depth
  return fields
end

local function touch_area(o, default_size)
  return { widget(o, { type = "Widget", mAutoResizeCollider = true }, default_size), { type = "BoxCollider" } }
end

local function collect_exports(parent, path, variables)
  for _, child in ipairs(parent.children or {}) do
    local child_path = path .. "/" .. (child.name or "?")
    if exports[child] then
      assert(not child_path:find("?", 1, true), "an exported object and its parents need names: " .. child_path)
      exports[child].mGameObject = child_path
      variables[#variables + 1] = exports[child]
    end
    collect_exports(child, child_path, variables)
  end
  return variables
end

-- Layout.

function ui.group(o) return node(o) end

-- A group with an alpha, a depth and perhaps a sorting `layer` of its own.
function ui.panel(o)
  return node(o, { { type = "Panel", mDepth = o.depth or 1, mSortingLayer = o.layer } })
end

-- A group at a side or corner of the screen, such as "TopLeft", or at an `offset` from it. Its parent must stand
-- at the template's origin.
function ui.anchor(side, o)
  o.name = o.name or side
  local sticker = {
    type = "DelegateSticker", widgetContainer = "/", side = side, applySafeArea = o.safe, borderPadding = o.offset,
  }
  return node(o, { sticker })
end

-- For `with`: makes the widget cover the screen, and run on past each of its edges by the sticker's four units;
-- past the left and the right only by `sideways` units, when that is given.
local FILL_OVERHANG = 4

function ui.fill_screen(sideways)
  local sticker = { type = "ResizeBoxSticker", widgetContainer = "/", autoResizeBoxCollider = true }
  if sideways then sticker.borderPadding = { 2 * (FILL_OVERHANG - sideways), 0 } end
  return sticker
end

-- For `with`: plays the tracks for ever.
function ui.loop(tracks)
  return { type = "Animator", mDefaultClip = { type = "AnimationClip", mLoop = true, mTracks = tracks } }
end

-- Pictures and text.

-- `sprite` is of the common atlas, unless `atlas` names another.
function ui.sprite(o)
  local fields = { type = "SpriteWidget", mAtlas = o.atlas or ATLAS, mSpriteName = o.sprite, mType = o.type }
  return node(o, { widget(o, fields, { 64, 64 }) })
end

-- A sprite that keeps its corners at any size.
function ui.box(o)
  o.type = "Sliced"
  return ui.sprite(o)
end

-- A texture that is loaded from `path` while it shows; "Sliced" as its `type`, by a `border` in its pixels.
function ui.picture(o)
  local fields = { type = "NGUILazyTexture", mUri = o.path, mType = o.type, mBorder = o.border }
  return node(o, { widget(o, fields, { 100, 100 }) }, "NGUITexture")
end

-- Shows `text`, or the localised text `text_id`. It is ink, or white with an `outline` such as "Black". With a
-- `size` the text shrinks to fit.
function ui.label(o)
  local fields = widget(o, {
    type = "Label",
    mText = o.text,
    mFont = o.font or "fonts/title",
    mFontSize = o.font_size or 36,
    mOverflow = o.size and "Shrink",
    mMaterial = o.outline and "notrip/Outline8" .. o.outline,
  }, { 100, 40 })
  fields.mColor = o.colour or o.outline and palette.white or palette.ink
  local made = node(o, { fields }, "FontString")
  made.tag = o.text_id
  return made
end

-- Controls. A `style` is green, orange, blue, red, violet, gold or muted.

local OUTLINES = {
  green = "Green", orange = "Orange", blue = "Blue", red = "Red", violet = "DarkBlue", gold = "Orange",
  muted = "DarkBlue",
}

-- Makes its children one button, which squashes under the finger. They become the children of "Body".
function ui.pressable(o, body)
  body = body or ui.group { name = "Body" }
  append(body.children, o)
  local components = append(touch_area(o, { 100, 100 }), {
    { type = "Animator", mController = "ui/jelly" },
    { type = "NGUIJellyButton" },
  })
  local made = node(o, components)
  made.children = { body }
  return made
end

-- With `text` or `text_id` ("Body/Text"), and perhaps an `icon` ("Body/Icon") before it.
function ui.button(o)
  o.size = o.size or { 320, 104 }
  local style, width, height = o.style or "green", o.size[1], o.size[2]
  local icon_size = o.icon and math.floor(height * 0.54) or 0
  local lift = math.floor(height * 0.07)
  return ui.pressable(o, ui.box {
    name = "Body", sprite = "button_" .. style, size = o.size,
    ui.label {
      name = "Text", text = o.text, text_id = o.text_id, outline = OUTLINES[style], x = icon_size * 0.4, y = lift,
      font_size = o.font_size or math.floor(height * 0.44), size = { width - 44 - icon_size, height - 24 },
    },
    o.icon and ui.sprite {
      name = "Icon", sprite = o.icon, size = { icon_size, icon_size }, x = 30 + (icon_size - width) / 2, y = lift,
    },
  })
end

-- Round, with an `icon` and a `diameter`.
function ui.icon_button(o)
  local diameter = o.diameter or 92
  local icon_size = math.floor(diameter * 0.58)
  o.size = { diameter, math.floor(diameter * 100 / 96) }
  return ui.pressable(o, ui.sprite {
    name = "Body", sprite = "round_" .. (o.style or "violet"), size = o.size,
    ui.sprite { name = "Icon", sprite = o.icon, size = { icon_size, icon_size }, y = diameter * 0.05 },
  })
end

-- A check box, which starts as `on` says.
function ui.toggle(o)
  local components = append(touch_area(o, { 88, 88 }), { { type = "Toggle", mCheckMark = "Mark", mValue = o.on } })
  return node(o, components, "CheckButton", {
    ui.box { name = "Well", sprite = "well", size = { 72, 72 } },
    ui.sprite {
      name = "Mark", sprite = "round_green", size = { 72, 75 }, ui.sprite { sprite = "tick", size = { 44, 44 }, y = 3 },
    },
  })
end

-- An `icon` and a number ("Count") on a dark pill. What it exports is the number's label.
function ui.counter(o)
  local width, export = o.width or 190, o.export
  o.export = nil
  return node(o, nil, nil, {
    ui.box { name = "Pill", sprite = "pill", size = { width, 56 } },
    ui.sprite { name = "Icon", sprite = o.icon, x = 16 - width / 2 },
    ui.label {
      name = "Count", text = o.text or "0", export = export, colour = palette.white, x = 18, size = { width - 76, 48 },
    },
  })
end

-- The buttons that `Sound.wire_switches` brings to life.
function ui.sound_switches(o)
  o.name = "Switches"
  for i, icon in ipairs({ "sound", "music" }) do
    o[#o + 1] = ui.icon_button {
      name = icon, icon = icon, style = "blue", diameter = 104, x = (i - 1.5) * 150,
      ui.box { name = "Off", sprite = "bar", size = { 104, 14 }, angle = 45, y = 4, colour = palette.red },
    }
  end
  return ui.group(o)
end

-- Whole templates.

-- A screen that the script module `module` drives. It is drawn over the board and its effects, unless it
-- names a lower sorting `layer`.
function ui.frame(o)
  local script = { type = "LuaCSFrame", m_addon = o.module }
  local panel = { type = "Panel", mSortingLayer = o.layer or "Dialog" }
  local made = node(o, { panel, { type = "StretchedSticker" }, script })
  script.m_vars = collect_exports(made, "", {})
  return made
end

-- "Shade", which dims the whole screen behind a popup, and takes the touches that miss it.
function ui.shade()
  return ui.panel {
    name = "Shade",
    ui.box { sprite = "white", colour = palette.night .. "b8", with = { { type = "BoxCollider" }, ui.fill_screen() } },
  }
end

-- A frame that dims the screen and holds its children on a sheet of paper, "Sheet". The ribbon shows `title` or
-- `title_id`, and there is a button "Sheet/Close" unless `closable` is false.
function ui.popup(o)
  local width, height = unpack(o.size or { 600, 640 })
  local sheet = ui.panel {
    name = "Sheet", depth = 2,
    ui.box { name = "Paper", sprite = "panel", size = { width, height } },
    ui.box { name = "Ribbon", sprite = "ribbon", size = { width - 110, 112 }, y = height / 2 - 8 },
    ui.label {
      name = "Title", text = o.title, text_id = o.title_id, outline = "DarkRed", font_size = 52,
      size = { width - 230, 72 }, y = height / 2 + 5,
    },
    o.closable ~= false and ui.icon_button {
      name = "Close", icon = "close", style = "red", diameter = 76, x = width / 2 - 20, y = height / 2 - 22,
    } or nil,
  }
  append(sheet.children, o)
  return ui.frame {
    name = o.name, module = o.module,
    with = append({ { type = "NGUIPopupAnimation", mTarget = "Sheet", mFullscreen = "Shade" } }, o.with),
    ui.shade(),
    sheet,
  }
end

-- The root of a scene's interface: at least 720 by 1280 units, whatever the screen.
-- The design size is measured in "Measure", whose units are the widgets' own; the root itself is scaled to the
-- camera.
function ui.root(o)
  local function marker(side)
    return node({ name = side }, { { type = "DelegateSticker", widgetContainer = "/Measure", side = side } })
  end
  local sizer = {
    type = "CameraSizer", Container = "/Measure", topPosition = "/Measure/TopRight",
    bottomPosition = "/Measure/BottomLeft",
  }
  local made = node(o, {
    { type = "WidgetRoot", mHeight = 1280, mMinWidth = 720 }, { type = "StretchedSticker" }, { type = "GlueScreen" },
  }, nil, {
    -- Rewards fly in at a depth of -10, in front of the widgets; the near distance keeps them clear of the cut.
    node({ name = "Camera" }, {
      { type = "Camera", mBackground = palette.night, mNear = NEAR_DISTANCE }, { type = "EventCamera" },
    }),
    node({ name = "Measure" }, { { type = "StretchedSticker" } }, nil, {
      marker("TopRight"),
      marker("BottomLeft"),
      node({ name = "Sizer" }, { sizer }),
    }),
  })
  made.layer = "NGUI"
  return made
end

return ui
