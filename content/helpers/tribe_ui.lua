-- What the tribe screens share: the names of their pictures, in one place, and a few parts that several of them
-- are made of. The constructors take the options of the kit in ui.lua.

local art = require("art")
local palette = require("palette")
local ui = require("ui")

local tribe_ui = {}

tribe_ui.ATLAS = "ui/tribe"
tribe_ui.LOBBY = "ui/lobby"
tribe_ui.TEXTURES = "addons/textures/tribes/"
tribe_ui.BUTTONS = "addons/textures/buttons/"
-- A row of the building list is as large as its back, about its middle. The game stands the rows 128 apart.
tribe_ui.LIST_ROW = { 600, 120 }

-- The sprites, by what they are for. The level marks and windows are named by the game as well.
tribe_ui.art = {
  window = "TribeUI-Window-Blue",
  window_glow = "TribeUI-Window-Blue-Grad",
  row = "TribeUI-Row",
  well = "TribeUI-Well",
  arrow = "TribeUI-Arrow",
  mark = "TribeUI-CheckPlace-Blue",
  level = "TribeUI-Level",
  bonus = "TribeUI-Bonus",
  bubble = "TribeUI-Bubble",
  plot = "TribeUI-Plot",
  cost = "tag_cost",
  slot = "stage_slot",
  slot_locked = "stage_slot_locked",
}

function tribe_ui.map(tribe) return ("%s%d-map"):format(tribe_ui.TEXTURES, tribe) end
function tribe_ui.picture_of(id) return ("%s%d"):format(tribe_ui.TEXTURES, id) end

-- A sprite of the tribe atlas, by its name in `art`.
function tribe_ui.sprite(o)
  o.atlas, o.sprite = tribe_ui.ATLAS, tribe_ui.art[o.art] or o.sprite
  return ui.sprite(o)
end

function tribe_ui.box(o)
  o.type = "Sliced"
  return tribe_ui.sprite(o)
end

-- White with a dark outline, as on a coloured button.
function tribe_ui.label(o)
  o.outline = o.outline or "Black"
  return ui.label(o)
end

-- A number of bricks on a tag: the brick, and the label "TEXT", which starts at the tag's left.
function tribe_ui.cost(o)
  local width = o.width or 150
  o.export = nil
  return ui.group {
    name = o.name, x = o.x, y = o.y,
    ui.sprite {
      atlas = tribe_ui.LOBBY, sprite = tribe_ui.art.cost, type = "Sliced", size = { width, 48 }, depth = 3,
    },
    ui.sprite { sprite = "brick", size = { 36, 36 }, x = 24 - width / 2, depth = 4 },
    ui.label {
      name = "TEXT", text = "0", font_size = 28, colour = palette.ink, x = 20, size = { width - 60, 40 }, depth = 5,
    },
  }
end

-- The body of a button that the game may grey out: a texture of its own, drawn at twice its size and scaled back, as
-- addons/textures/buttons.pack.lua makes it.
local function greyable_body(style, size)
  local border = {}
  for i, side in ipairs(art.BUTTON_BORDER) do border[i] = 2 * side end
  return ui.group {
    name = "Body",
    ui.picture {
      name = "Face", path = tribe_ui.BUTTONS .. style, type = "Sliced", border = border,
      size = { 2 * size[1], 2 * size[2] }, scale = 0.5, depth = 3,
    },
  }
end

-- A button whose label is its direct child `label` (by default "X"), not inside its body, as the game finds it.
-- A `greyable` one can be greyed out by the game.
function tribe_ui.button(o)
  local width, height = unpack(o.size)
  local style = o.style or "green"
  local body = o.greyable and greyable_body(style, o.size)
    or ui.box { name = "Body", sprite = "button_" .. style, size = o.size, depth = 3 }
  local made = ui.pressable({ name = o.name, x = o.x, y = o.y, size = o.size, depth = 6, with = o.with }, body)
  made.children[#made.children + 1] = ui.label {
    name = o.label or "X", text_id = o.text_id, outline = "Green", font_size = math.floor(height * 0.42),
    y = height * 0.07,
    size = { width - 30, height - 20 }, depth = 4,
  }
  return made
end

return tribe_ui
