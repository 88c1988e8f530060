-- The backstage: the twilight behind every screen.

local palette = require("palette")
local twilight = require("twilight")
local ui = require("ui")

pack.texture("png/Twilight/Sky", twilight.sky, { compress = "bc1" })
pack.texture("png/Twilight/Hills", twilight.hills, { scale = 1.5 })
pack.texture("png/Twilight/Moon", twilight.moon, { scale = 2 })

local STAR_COUNT = 70
local stars = { name = "Stars" }
for i = 1, STAR_COUNT do
  local size, period = math.random(6, i % 5 == 0 and 26 or 12), 2 + 3 * math.random()
  local twinkle = ui.loop { { property = "Alpha", keys = { { 0, 0.9 }, { period / 2, 0.2 }, { period, 0.9 } } } }
  stars[i] = ui.sprite {
    sprite = "sparkle", size = { size, size }, colour = palette.paper .. "99",
    x = math.random(-480, 480), y = math.random(-180, 780), with = i % 5 == 0 and { twinkle } or nil,
  }
end

return ui.frame {
  module = "ui_backstage", layer = "Default",
  ui.group {
    name = "Twilight",
    ui.picture { name = "Sky", path = "png/Twilight/Sky", with = { ui.fill_screen() } },
    ui.group(stars),
    ui.anchor("Top", {
      ui.picture { name = "Moon", path = "png/Twilight/Moon", size = { 200, 200 }, x = -230, y = -130 },
    }),
    ui.anchor("Bottom", {
      safe = false,
      ui.picture { name = "Hills", path = "png/Twilight/Hills", size = { 1000, 340 }, pivot = "Bottom", y = -1 },
    }),
  },
}
