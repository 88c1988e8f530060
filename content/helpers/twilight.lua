-- The pictures of the twilight behind the screens: the sky, the hills and the moon.

local art = require("art")
local palette = require("palette")

local twilight = {}

local rose = art.mix(palette.violet, palette.horizon, 0.5)

twilight.sky = art.svg(4, 512,
  art.gradient("g", palette.night, "#282063", palette.dusk, palette.violet, rose, palette.horizon, "#ffd9a0")
  .. '<rect width="4" height="512" fill="url(#g)"/>')

twilight.hills = art.svg(1000, 340, art.gradient("far", "#9a6cb8", "#7553b0")
  .. art.gradient("mid", "#5a43a6", "#43318c") .. art.gradient("near", "#2f2570", palette.night) .. [[
  <path fill="url(#far)" d="M0 110Q70 40 130 70T250 40Q290 10 340 60T480 130Q560 140
    650 70Q720 0 790 50T1000 60V340H0z"/>
  <path fill="url(#mid)" d="M0 170Q160 110 320 170T640 180T1000 140V340H0z"/>]]
  .. art.firs("#4c389a", { { 215, 152, 0.7 }, { 250, 158, 0.5 }, { 735, 158, 0.6 }, { 770, 146, 0.8 } })
  .. '<path fill="url(#near)" d="M0 230Q200 200 420 250T1000 215V340H0z"/>'
  .. art.firs("#2c226a", { { 70, 226, 1.3 }, { 165, 226, 1.1 }, { 835, 256, 1.3 }, { 920, 244, 1 } }))

twilight.moon = art.svg(200, 200, [[
  <radialGradient id="g"><stop stop-color="#ffe9b8" stop-opacity=".35"/>
    <stop offset="1" stop-color="#ffe9b8" stop-opacity="0"/></radialGradient>
  <circle cx="100" cy="100" r="100" fill="url(#g)"/>
  <path d="M106 60a41 41 0 1 0 33 54a33 33 0 0 1-33-54z" fill="#fff1cc"/>]])

return twilight
