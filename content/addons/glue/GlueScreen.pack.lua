-- The backstage: the twilight behind every screen.

local art = require("art")
local palette = require("palette")
local ui = require("ui")

local rose = art.mix(palette.violet, palette.horizon, 0.5)
pack.texture("png/Twilight/Sky", art.svg(4, 512,
  art.gradient("g", palette.night, "#282063", palette.dusk, palette.violet, rose, palette.horizon, "#ffd9a0")
  .. '<rect width="4" height="512" fill="url(#g)"/>'))

pack.texture("png/Twilight/Hills", art.svg(1000, 340, art.gradient("far", "#9a6cb8", "#7553b0")
  .. art.gradient("mid", "#5a43a6", "#43318c") .. art.gradient("near", "#2f2570", palette.night) .. [[
  <path fill="url(#far)" d="M0 110Q70 40 130 70T250 40Q290 10 340 60T480 130Q560 140
    650 70Q720 0 790 50T1000 60V340H0z"/>
  <path fill="url(#mid)" d="M0 170Q160 110 320 170T640 180T1000 140V340H0z"/>]]
  .. art.firs("#4c389a", { { 215, 152, 0.7 }, { 250, 158, 0.5 }, { 735, 158, 0.6 }, { 770, 146, 0.8 } })
  .. '<path fill="url(#near)" d="M0 230Q200 200 420 250T1000 215V340H0z"/>'
  .. art.firs("#2c226a", { { 70, 226, 1.3 }, { 165, 226, 1.1 }, { 835, 256, 1.3 }, { 920, 244, 1 } })), { scale = 1.5 })

pack.texture("png/Twilight/Moon", art.svg(200, 200, [[
  <radialGradient id="g"><stop stop-color="#ffe9b8" stop-opacity=".35"/>
    <stop offset="1" stop-color="#ffe9b8" stop-opacity="0"/></radialGradient>
  <circle cx="100" cy="100" r="100" fill="url(#g)"/>
  <path d="M106 60a41 41 0 1 0 33 54a33 33 0 0 1-33-54z" fill="#fff1cc"/>]]), { scale = 2 })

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
