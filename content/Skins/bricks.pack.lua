-- The brick templates of both skins. A brick's origin is the middle of its lower edge.

local bricks = require("bricks")
local fx = require("fx")
local ui = require("ui")

local CELL = bricks.CELL
local LONGEST, LONGEST_PRESENT = 4, 2

local function make_skin(folder, atlas, look, preview_radius)
  local function template(name, svg, tag, components)
    pack.sprite(atlas, name, svg, { pivot = { 0.5, 0 } })
    local made = ui.group {
      with = components, fx.sprite { name = "Sprite", picture = atlas .. ".atlas#" .. name, layer = "BrickShape" },
    }
    made.tag, made.layer = tag, "NGUI"
    pack.template(folder .. "/" .. name, made)
  end

  for length = 1, LONGEST do
    local function brick(name, svg)
      local collider = { type = "BoxCollider2D", mSize = { length * CELL, CELL }, mCenter = { 0, CELL / 2 } }
      template(length .. name, svg, "BrickUi", { collider, { type = "BrickWidget" } })
    end
    for _, colour in ipairs(bricks.COLOURS) do brick(colour, bricks.coloured(look, length, colour)) end
    brick("Electric", bricks.electric(look, length))
    if length <= LONGEST_PRESENT then brick("PresentBlock", bricks.present(look, length)) end
    template("prefabNextRow_" .. length, bricks.preview(length, preview_radius), "VirtualBrick")
  end
end

make_skin("HolySkin", "addons/atlas/HolyCube", bricks.looks.sweet, 7)
make_skin("ClassicSkin", "addons/atlas/BrickCube", bricks.looks.stone, 3)
