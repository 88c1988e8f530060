-- The four sceneries behind the board, which follow one another as the levels rise.

local art = require("art")
local palette = require("palette")

local SETS = {
  { sky = { palette.night, palette.dusk, palette.violet, "#c97fa6", "#ffc794" }, land = "#6f4fae", light = "#ffe9b8" },
  { sky = { "#0d1f47", "#14467a", "#1f85a0", "#5fd0bd", "#e2f7c6" }, land = "#2a7f9e", light = "#8dffd9" },
  { sky = { "#35164f", "#7a2a72", "#d1527a", "#ff9668", "#ffe08f" }, land = "#a8447c", light = "#ffd38a" },
  { sky = { "#141c55", "#2c47a3", "#6388e0", "#b3b9f7", "#ffdcef" }, land = "#6677cf", light = "#ffc4f0" },
}

local function heavens(set, number)
  local shapes = art.halo("halo", set.light, 0.3)
    .. ('<ellipse cx="%d" cy="230" rx="340" ry="230" fill="url(#halo)"/>'):format(number % 2 == 0 and 650 or 350)
  for i = 1, 110 do
    local shape = i % 9 == 0 and "M0-8Q1-1 8 0Q1 1 0 8Q-1 1-8 0Q-1-1 0-8z" or "M-2 0a2 2 0 0 0 4 0a2 2 0 0 0-4 0z"
    shapes = shapes .. ('<path d="%s" transform="translate(%d %d) scale(%.2f)" fill="#fff" opacity="%.2f"/>'):format(
      shape, math.random(10, 990), math.random(10, 690), 0.5 + 0.6 * math.random(), 0.25 + 0.6 * math.random())
  end
  return art.svg(1000, 700, shapes)
end

-- A row of peaks, each with a lit side and a cap of snow.
local function peaks(count, top, base, colour, snow)
  local shapes = ""
  for i = 0, count do
    local y = top + math.random(0, 90)
    shapes = shapes .. art.fill([[<g transform="translate($x $y) scale($scale)">
      <path d="M0 0L95 100H-95z" fill="$colour"/><path d="M0 0L-95 100h80l17-35-12-22z" fill="$lit"/>
      <path d="M0 0l19 20-9-3-6 8-8-8-7 5-8-2z" fill="$snow"/></g>]], {
      x = i * 1000 / count + math.random(-40, 40), y = y, scale = (base - y) / 100, colour = colour,
      lit = art.lighter(colour, 0.1), snow = art.mix(colour, snow, 0.6),
    })
  end
  return shapes
end

local function range(set)
  local haze, near = set.sky[4], art.mix(set.land, palette.night, 0.5)
  return art.svg(1000, 620, peaks(4, 0, 620, art.mix(set.land, haze, 0.35), palette.white)
    .. peaks(5, 290, 620, set.land, haze) .. art.gradient("ground", near, art.mix(near, palette.night, 0.6))
    .. '<path d="M0 510Q240 470 500 515T1000 500V620H0z" fill="url(#ground)"/>')
end

local function slope(set, is_right)
  local colour = art.mix(set.land, palette.night, 0.78)
  local firs = { { 22, 165, is_right and 1.5 or 2.1 }, { 80, 175, is_right and 1.8 or 1.2 }, { 140, 190, 0.8 } }
  local shapes = ('<path d="M0 160Q120 160 200 215T360 260H0z" fill="%s"/>'):format(colour) .. art.firs(colour, firs)
  return art.svg(360, 260, is_right and '<g transform="matrix(-1 0 0 1 360 0)">' .. shapes .. "</g>" or shapes)
end

for number, set in ipairs(SETS) do
  local folder = "./BG" .. number .. "/"
  pack.texture(folder .. "BG",
    art.svg(4, 512, art.gradient("g", unpack(set.sky)) .. '<rect width="4" height="512" fill="url(#g)"/>'),
    { compress = "bc1" })
  pack.texture(folder .. "BG-Light", heavens(set, number))
  pack.texture(folder .. "BG-Mountain", range(set))
  pack.texture(folder .. "Left-Mountain", slope(set, false), { scale = 1.5 })
  pack.texture(folder .. "Right-Mountain", slope(set, true), { scale = 1.5 })
end
