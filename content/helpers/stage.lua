-- The scenery of a stage, behind the board and behind the lobby's stage page. The game picks its pictures: the
-- background, the mountain, the light above it, and one for each lower corner.

local ui = require("ui")

local stage = {}

-- `mountain` and `light` are the sizes of those pictures; `wide` stretches them to the width of the screen.
-- `sideways`, if given, is how far the background runs on past the screen's sides (ui.fill_screen).
function stage.scenery(o)
  local function layer(name, size, pivot, depth, with)
    return ui.picture { name = name, size = size, pivot = pivot, depth = depth, y = -1, with = with }
  end
  local wide = o.wide and { { type = "WideSpriteCtrl" } } or nil
  return ui.group {
    name = o.name, with = { { type = "GlueStageCtrl" } },
    ui.anchor("Bottom", {
      safe = false,
      layer("BG", nil, "Bottom", 0, { ui.fill_screen(o.sideways) }), layer("MOUNTAIN", o.mountain, "Bottom", 2, wide),
    }),
    ui.anchor("Top", { safe = false, layer("Light", o.light, "Top", 1, wide) }),
    ui.anchor("BottomLeft", { safe = false, layer("m", { 360, 260 }, "BottomLeft", 3) }),
    ui.anchor("BottomRight", { safe = false, layer("m", { 360, 260 }, "BottomRight", 3) }),
  }
end

return stage
