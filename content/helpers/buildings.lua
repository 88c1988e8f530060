-- The buildings of the tribes, put together from a few shapes: walls, roofs, towers, doors, windows and banners.
-- A look (tribes.lua) picks the colours, the walls' material and the roofs' shapes, so the same plan makes a
-- cottage of planks on the meadow and a block of ice on the peak.
--
-- Every picture is SIZE units square, and its ground is centred at BASE, whatever the level, so that a building
-- grows in place.

local art = require("art")
local palette = require("palette")
local tribes = require("tribes")

local darker, lighter, mix = art.darker, art.lighter, art.mix
local fill = art.fill

local buildings = { SIZE = 240, LEVELS = 5 }

local MIDDLE, BASE = 120, 206
local GLASS = mix(palette.yellow, palette.white, 0.25)
local WOOD = mix(palette.ink, palette.orange, 0.35)

local function outline(colour) return tribes.outline(colour) end

-- While buildings.top measures a building: the highest point that its solid shapes reach so far, y downwards.
-- Smoke and glow are left out, as is the width of outlines, which buildings.top adds.
local reach
local function reaches(y) reach = reach and math.min(reach, y) end

local function rect(x, y, width, height, radius, colour, extra)
  reaches(y)
  return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>'):format(
    x, y, width, height, radius, colour, extra or "")
end

local function stroked(colour)
  return (' stroke="%s" stroke-width="3" stroke-linejoin="round"'):format(outline(colour))
end

local function path(d, colour, extra) return ('<path d="%s" fill="%s"%s/>'):format(d, colour, extra or "") end

-- The grain of a wall, inside its outline.
local PATTERNS = {}

function PATTERNS.planks(x, top, width, height)
  local d = ""
  for line = x + 11, x + width - 6, 11 do d = d .. ("M%g %gV%g"):format(line, top + 5, top + height - 4) end
  return d
end

-- Courses of `height` laid with bricks of `length`, each course half a brick along from the last.
local function courses(course, length)
  return function(x, top, width, height)
    local d, row = "", 0
    for y = top + course, top + height - 5, course do
      d = d .. ("M%g %gH%g"):format(x + 3, y, x + width - 3)
      for joint = x + length / 2 + row % 2 * length / 2, x + width - 6, length do
        d = d .. ("M%g %gv%g"):format(joint, y, 1 - course)
      end
      row = row + 1
    end
    return d
  end
end

PATTERNS.stones = courses(12, 18)
PATTERNS.blocks = courses(17, 26)

function PATTERNS.adobe(x, top, width, height)
  local d = ""
  for i = 1, math.floor(width * height / 700) do
    local px, py = x + 8 + (i * 37) % (width - 16), top + 8 + (i * 23) % math.max(1, height - 16)
    d = d .. ("M%g %gh5"):format(px, py)
  end
  return d .. ("M%g %gH%g"):format(x + 3, top + 7, x + width - 3)
end

function PATTERNS.shells(x, top, width, height)
  local d = ""
  for y = top + 14, top + height - 6, 14 do
    for arc = x + 4, x + width - 16, 12 do d = d .. ("M%g %ga6 6 0 0 0 12 0"):format(arc, y) end
  end
  return d
end

-- A wall of `width` and `height` standing on `base`, centred on `x`, with its grain and a shaded side.
local function wall(look, x, base, width, height, colour)
  colour = colour or look.wall
  local left, top = x - width / 2, base - height
  return rect(left, top, width, height, 4, colour)
    .. rect(x + width * 0.2, top + 2, width * 0.3 - 2, height - 4, 2, darker(colour, 0.14))
    .. path(PATTERNS[look.pattern](left, top, width, height), "none",
      (' stroke="%s" stroke-width="2" stroke-linecap="round" opacity=".45"'):format(darker(colour, 0.35)))
    .. rect(left, top, width, height, 4, "none", stroked(colour))
end

local function door(x, base, width, height)
  local r = width / 2
  return path(("M%g %gV%gA%g %g 0 0 1 %g %gV%gz"):format(x - r, base, base - height + r, r, r, x + r,
    base - height + r, base), WOOD, stroked(WOOD))
    .. ('<circle cx="%g" cy="%g" r="2.2" fill="%s"/>'):format(x + r * 0.45, base - height * 0.45, palette.gold)
end

local function window(x, y, size)
  local r = size / 2
  return path(("M%g %gv%gh%gv%ga%g %g 0 0 0-%g 0z"):format(x - r, y, size * 0.55, size, -size * 0.55, r, r, size),
    GLASS, stroked(WOOD))
    .. ('<path d="M%g %gv%gM%g %gh%g" stroke="%s" stroke-width="2"/>'):format(x, y - r + 2, size * 1.05 - 2,
      x - r, y + 1, size, WOOD)
end

-- A row of windows across a wall.
local function windows(x, y, width, count, size)
  local shapes = ""
  for i = 1, count do shapes = shapes .. window(x - width / 2 + width * (i - 0.5) / count, y, size) end
  return shapes
end

local function banner(x, y, colour, height)
  height = height or 34
  -- The flag's top edge bows up over its pole.
  reaches(y - height - 3)
  return ('<path d="M%g %gv-%g" stroke="%s" stroke-width="3" stroke-linecap="round"/>'):format(x, y, height, WOOD)
    .. path(("M%g %gq10-4 22 1q-5 6 0 12q-12-5-22-1z"):format(x + 1, y - height + 1), colour, stroked(colour))
end

local function finial(x, y)
  reaches(y - 18)
  return path(("M%g %gl3 7 7 1-5 5 1 7-6-3-6 3 1-7-5-5 7-1z"):format(x, y - 18), palette.gold, stroked(palette.gold))
end

-- Roofs sit on a wall whose top is `y`, with `width` the wall's and `height` their own.
local ROOFS = {}

function ROOFS.peak(colour, x, y, width, height)
  local eave = 10
  local d = ("M%g %gL%g %gL%g %gz"):format(x - width / 2 - eave, y + 3, x, y - height, x + width / 2 + eave, y + 3)
  local rows = ""
  for share = 0.35, 0.8, 0.45 do
    local half = (width / 2 + eave) * share
    rows = rows .. ("M%g %gH%g"):format(x - half + 4, y - height * (1 - share), x + half - 4)
  end
  return path(d, colour, stroked(colour))
    .. path(("M%g %gL%g %gL%g %g"):format(x, y - height + 4, x + width / 2 + eave - 6, y, x + 8, y),
      darker(colour, 0.18))
    .. path(rows, "none", (' stroke="%s" stroke-width="2" opacity=".5"'):format(darker(colour, 0.3)))
end

function ROOFS.steep(colour, x, y, width, height)
  local eave, snow = 8, palette.white
  local tip = y - height * 1.35
  return ROOFS.peak(colour, x, y, width, height * 1.35)
    .. path(("M%g %gL%g %gq-6 5-10 0q-6 6-11 1L%g %g"):format(x, tip + 2, x + 14, tip + 26, x - 16, tip + 28, x,
      tip + 2),
      snow, stroked(snow))
    .. path(("M%g %gq8 7 16 0t16 0t16 0t16 0"):format(x - width / 2 - eave + 2, y + 2), "none",
      (' stroke="%s" stroke-width="5" stroke-linecap="round"'):format(snow))
end

function ROOFS.dome(colour, x, y, width, height)
  local r = width / 2 + 2
  return rect(x - r - 4, y - 6, 2 * r + 8, 9, 4, darker(colour, 0.1), stroked(colour))
    .. path(("M%g %gA%g %g 0 0 1 %g %gz"):format(x - r, y - 5, r, height, x + r, y - 5), colour, stroked(colour))
    .. path(("M%g %gQ%g %g %g %g"):format(x - r * 0.35, y - 7, x - r * 0.4, y - height * 0.8, x, y - height - 3),
      "none",
      (' stroke="%s" stroke-width="2" opacity=".55"'):format(darker(colour, 0.3)))
    .. path(("M%g %gA%g %g 0 0 1 %g %g"):format(x - r * 0.7, y - height * 0.45, r * 0.6, height * 0.6, x - r * 0.15,
      y - height * 0.88), "none", ' stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".45"')
    .. ('<circle cx="%g" cy="%g" r="5" fill="%s"%s/>'):format(x, y - height - 7, palette.gold, stroked(palette.gold))
end

function ROOFS.shell(colour, x, y, width, height)
  local r = width / 2 + 6
  local ribs, scallops = "", ""
  for i = 1, 4 do
    local angle = math.pi * i / 5
    ribs = ribs .. ("M%g %gL%g %g"):format(x, y, x - math.cos(angle) * r * 0.9, y - math.sin(angle) * height * 0.9)
  end
  for _ = 1, 5 do scallops = scallops .. ("a%g 7 0 0 1-%g 0"):format(r / 5, 2 * r / 5) end
  return path(("M%g %gA%g %g 0 0 1 %g %g"):format(x - r, y, r, height, x + r, y) .. scallops .. "z", colour,
    stroked(colour))
    .. path(ribs, "none", (' stroke="%s" stroke-width="2.5" stroke-linecap="round" opacity=".5"'):format(
      darker(colour, 0.3)))
    .. ('<circle cx="%g" cy="%g" r="5" fill="%s"%s/>'):format(x, y - height - 3, palette.paper, stroked(palette.paper))
end

function ROOFS.tiers(colour, x, y, width, height)
  local function tier(ty, half, rise)
    return path(("M%g %gQ%g %g %g %gH%gQ%g %g %g %gz"):format(x - half - 12, ty - 4, x - half, ty - rise * 0.25,
      x - half * 0.55, ty - rise, x + half * 0.55, x + half, ty - rise * 0.25, x + half + 12, ty - 4),
      colour, stroked(colour))
      .. path(("M%g %gH%g"):format(x - half - 8, ty - 6, x + half + 8), "none",
        (' stroke="%s" stroke-width="3" opacity=".45"'):format(darker(colour, 0.3)))
  end
  local half = width / 2
  return tier(y + 2, half, height * 0.55)
    .. rect(x - half * 0.42, y - height * 0.75, half * 0.84, height * 0.22, 2, darker(colour, 0.2), stroked(colour))
    .. tier(y - height * 0.55, half * 0.62, height * 0.45)
    .. ('<circle cx="%g" cy="%g" r="4.5" fill="%s"%s/>'):format(x, y - height - 4, palette.pink, stroked(palette.pink))
end

function ROOFS.cone(colour, x, y, width, height)
  local eave = 6
  return path(("M%g %gL%g %gL%g %gz"):format(x - width / 2 - eave, y + 3, x, y - height, x + width / 2 + eave, y + 3),
    colour, stroked(colour))
    .. path(("M%g %gL%g %gL%g %gz"):format(x, y - height + 4, x + width / 2 + eave - 4, y + 1, x + 6, y + 1),
      darker(colour, 0.18))
end

function ROOFS.onion(colour, x, y, width, height)
  local r = width / 2 + 4
  return path(("M%g %gC%g %g %g %g %g %gC%g %g %g %g %g %gz"):format(x - r, y, x - r - 10, y - height * 0.55,
    x - 4, y - height * 0.6, x, y - height, x + 4, y - height * 0.6, x + r + 10, y - height * 0.55, x + r, y),
    colour, stroked(colour))
    .. path(("M%g %gC%g %g %g %g %g %g"):format(x - r * 0.55, y - 6, x - r * 0.8, y - height * 0.4, x - 4,
      y - height * 0.55, x - 2, y - height * 0.8), "none",
      ' stroke="#fff" stroke-width="3.5" stroke-linecap="round" opacity=".45"')
end

function ROOFS.conch(colour, x, y, width, height)
  local bands = ""
  for share = 0.2, 0.8, 0.2 do
    local half = (width / 2 + 5) * (1 - share)
    bands = bands .. ("M%g %gL%g %g"):format(x - half, y - height * share + 6, x + half, y - height * share - 6)
  end
  return ROOFS.cone(colour, x, y, width, height)
    .. path(bands, "none", (' stroke="%s" stroke-width="3" stroke-linecap="round"'):format(lighter(colour, 0.45)))
end

function ROOFS.crystal(colour, x, y, width, height)
  local half = width / 2 + 4
  return path(("M%g %gL%g %gL%g %gL%g %gL%g %gz"):format(x - half, y + 2, x - half * 0.7, y - height * 0.55, x,
    y - height, x + half * 0.7, y - height * 0.55, x + half, y + 2), colour, stroked(colour))
    .. path(("M%g %gL%g %gL%g %gz"):format(x - half * 0.7, y - height * 0.55, x, y - height, x - half * 0.1, y + 2),
      lighter(colour, 0.4))
    .. path(("M%g %gL%g %gL%g %gz"):format(x + half * 0.7, y - height * 0.55, x, y - height, x + half * 0.35, y + 2),
      darker(colour, 0.15))
end

function ROOFS.flat(colour, x, y, width)
  local shapes = rect(x - width / 2 - 5, y - 8, width + 10, 11, 3, colour, stroked(colour))
  for merlon = x - width / 2 - 5, x + width / 2 - 5, 15 do
    shapes = shapes .. rect(merlon, y - 17, 10, 10, 2, colour, stroked(colour))
  end
  return shapes
end

-- How high a roof of that shape rises over a wall of that width.
local RISE = {
  peak = 0.62, steep = 0.62, dome = 0.5, shell = 0.5, tiers = 0.55, cone = 1.1, onion = 1.1, conch = 1.2,
  crystal = 1.25, flat = 0.1,
}

-- How far a roof of that shape reaches above its rise: a steeper peak, or the knob on its top. A flat roof's
-- merlons measure themselves.
local CROWN = { steep = { 1.35, 0 }, dome = { 1, 12 }, shell = { 1, 8 }, tiers = { 1, 8.5 }, flat = { 0, 0 } }

local function roof(shape, colour, x, y, width)
  local rise = width * RISE[shape]
  local crown = CROWN[shape] or { 1, 0 }
  reaches(y - rise * crown[1] - crown[2])
  return ROOFS[shape](colour, x, y, width, rise)
end

-- A house with its roof; returns the shapes and the height of its wall.
local function house(look, x, base, width, height, opts)
  opts = opts or {}
  local shape = opts.shape or look.top
  return (opts.behind or "") .. wall(look, x, base, width, height, opts.colour)
    .. (opts.door ~= false and door(x, base - 1, width * 0.28, height * 0.62) or "")
    .. (opts.windows and windows(x, base - height * 0.62, width * 0.78, opts.windows, 13) or "")
    .. roof(shape, opts.roof or look.roof, x, base - height, width), height
end

local function tower(look, x, base, width, height, level)
  local shapes = wall(look, x, base, width, height)
  for y = base - height + 22, base - 34, 30 do shapes = shapes .. window(x, y, 11) end
  shapes = shapes .. door(x, base - 1, width * 0.45, 26)
  if level >= 3 then
    local ring = base - height + 4
    shapes = shapes .. rect(x - width / 2 - 6, ring - 4, width + 12, 10, 3, darker(look.wall, 0.1), stroked(look.wall))
    for merlon = x - width / 2 - 6, x + width / 2 - 2, 9 do
      shapes = shapes .. rect(merlon, ring - 11, 6, 8, 1.5, darker(look.wall, 0.1), stroked(look.wall))
    end
  end
  local top = base - height - (level >= 3 and 11 or 0)
  shapes = shapes .. roof(look.spire, look.tower, x, top, width)
  return shapes, top - width * RISE[look.spire]
end

local function chimney(look, x, y, level)
  local shapes = rect(x - 6, y - 26, 12, 30, 2, darker(look.wall, 0.3), stroked(darker(look.wall, 0.3)))
  if level >= 3 then
    for i, puff in ipairs({ { 4, -36, 6 }, { 11, -48, 8 }, { 4, -62, 10 } }) do
      shapes = shapes .. ('<circle cx="%g" cy="%g" r="%g" fill="#fff" opacity="%g"/>'):format(x + puff[1], y + puff[2],
        puff[3], 0.8 - i * 0.15)
    end
  end
  return shapes
end

local function wheel(colour, x, y, radius)
  reaches(y - radius - 2)
  local spokes = ""
  for i = 0, 3 do
    local a = math.pi * i / 4
    spokes = spokes .. ("M%g %gL%g %g"):format(x - math.cos(a) * radius, y - math.sin(a) * radius,
      x + math.cos(a) * radius, y + math.sin(a) * radius)
  end
  return ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="7"/>'):format(x, y, radius,
    outline(colour))
    .. ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="4"/>'):format(x, y, radius, colour)
    .. path(spokes, "none", (' stroke="%s" stroke-width="3"'):format(outline(colour)))
    .. ('<circle cx="%g" cy="%g" r="6" fill="%s"%s/>'):format(x, y, palette.gold, stroked(palette.gold))
end

local function awning(colour, x, y, width)
  local stripes, scallops = "", ""
  local count = math.floor(width / 14)
  local step = width / count
  for i = 0, count - 1 do
    stripes = stripes .. rect(x - width / 2 + i * step, y - 16, step, 16, 0, i % 2 == 0 and colour or palette.white)
    scallops = scallops .. ("a%g 6 0 0 1-%g 0"):format(step / 2, step)
  end
  return stripes .. path(("M%g %gv4"):format(x + width / 2, y) .. scallops .. "v-4z", colour, stroked(colour))
    .. rect(x - width / 2, y - 16, width, 20, 3, "none", stroked(colour))
end

local function stall(look, x, base, width)
  local posts = ('<path d="M%g %gv-44M%g %gv-44" stroke="%s" stroke-width="5" stroke-linecap="round"/>'):format(
    x - width / 2 + 5, base, x + width / 2 - 5, base, WOOD)
  local crates = art.slab(x - width / 2 + 8, base - 18, width - 16, 18, 4, darker(look.wall, 0.1))
  local goods = ""
  for i = 0, 2 do
    goods = goods .. ('<circle cx="%g" cy="%g" r="5.5" fill="%s"%s/>'):format(x - width / 4 + i * width / 4,
      base - 23, ({ palette.red, palette.gold, palette.green })[i + 1], stroked(palette.orange))
  end
  return posts .. crates .. goods .. awning(look.flag, x, base - 44, width + 8)
end

local function arch(look, x, base, width, height)
  local r = width / 2 - 14
  -- Its round top rises that far over the keystone.
  reaches(base - height - 14)
  return path(("M%g %gV%gA%g %g 0 0 1 %g %gV%gh-16V%gA%g %g 0 0 0 %g %gV%gz"):format(x - width / 2, base,
    base - height + r, width / 2, width / 2, x + width / 2, base - height + r, base, base - height + r + 6, r, r,
    x - width / 2 + 16, base - height + r + 6, base), look.wall, stroked(look.wall))
    .. path(PATTERNS[look.pattern](x - width / 2, base - height, 16, height), "none",
      (' stroke="%s" stroke-width="2" opacity=".4"'):format(darker(look.wall, 0.35)))
    .. rect(x - 8, base - height - 4, 16, 18, 3, palette.gold, stroked(palette.gold))
end

local function plinth(look, x, base, width, steps)
  local shapes, colour = "", lighter(look.wall, 0.25)
  for i = 0, steps - 1 do
    local w = width - i * 14
    shapes = shapes .. rect(x - w / 2, base - 9 * (i + 1), w, 10, 3, colour, stroked(colour))
  end
  return shapes, base - 9 * steps
end

local function columns(look, x, base, width, height, count)
  local shapes, colour = "", lighter(look.wall, 0.35)
  for i = 0, count - 1 do
    local cx = x - width / 2 + width * i / (count - 1)
    shapes = shapes .. rect(cx - 5, base - height, 10, height, 2, colour, stroked(colour))
  end
  return shapes .. rect(x - width / 2 - 10, base - height - 10, width + 20, 11, 3, colour, stroked(colour))
end

-- The plans. Each takes a look and a level from 1 to LEVELS and returns shapes that stand on BASE.
local PLANS = {}

function PLANS.house(look, level)
  local width, height = 66 + 8 * level, (44 + 5 * level) * look.stretch
  local shapes = ""
  if level >= 4 then
    shapes = shapes .. house(look, MIDDLE + width / 2 + 12, BASE, 44, height * 0.7, { windows = 1, door = false })
  end
  if level >= 3 then shapes = shapes .. chimney(look, MIDDLE - width * 0.25, BASE - height - width * 0.3, level) end
  local body = house(look, MIDDLE - (level >= 4 and 10 or 0), BASE, width, height,
    { windows = level >= 2 and 2 or nil })
  shapes = shapes .. body
  local apex = BASE - height - width * RISE[look.top]
  if level >= 5 then shapes = shapes .. finial(MIDDLE - 10, apex + 2) end
  if level >= 3 then shapes = shapes .. banner(MIDDLE - (level >= 4 and 10 or 0) + width * 0.25, apex + width * 0.3,
    look.flag, 26) end
  return shapes
end

function PLANS.tower(look, level)
  local shapes = ""
  local side, side_top
  if level >= 4 then
    side, side_top = tower(look, MIDDLE - 34, BASE, 32, (62 + 6 * level) * look.stretch, 3)
    shapes = side
  end
  local body, top = tower(look, MIDDLE + (level >= 4 and 12 or 0), BASE, 36 + 2 * level,
    (46 + 12 * level) * look.stretch, level)
  shapes = shapes .. body
  if level >= 2 then shapes = shapes .. banner(MIDDLE + (level >= 4 and 12 or 0), top + 4, look.flag, 24) end
  if level >= 5 then shapes = shapes .. finial(MIDDLE - 34, side_top + 4) end
  return shapes
end

function PLANS.hall(look, level)
  local width, height = math.min(112 + 10 * level, 168), (40 + 6 * level) * look.stretch
  local shapes = ""
  if level >= 4 then
    local upper = width * 0.4
    shapes = shapes .. house(look, MIDDLE, BASE - height + 6, upper, height * 0.7, { windows = 1, door = false })
  end
  -- The upper storey stands behind the main roof, which covers its foot.
  shapes = shapes .. house(look, MIDDLE, BASE, width, height,
    { windows = level >= 3 and 4 or 2 })
  if level >= 2 then shapes = shapes .. banner(MIDDLE - width / 2 - 2, BASE - height - 4, look.flag) end
  if level >= 5 then
    shapes = shapes .. banner(MIDDLE + width / 2 + 2, BASE - height - 4, look.flag)
      .. finial(MIDDLE, BASE - height - width * RISE[look.top] - 2)
  end
  return shapes
end

function PLANS.mill(look, level)
  local width, height = 62 + 6 * level, 40 + 6 * level
  local shapes = ""
  if level >= 3 then shapes = shapes .. chimney(look, MIDDLE + width * 0.22, BASE - height - width * 0.25, level) end
  if level >= 2 then
    shapes = shapes .. wheel(level >= 5 and palette.gold or look.tower, MIDDLE - width / 2 - 4, BASE - height * 0.62,
      18 + 2 * level)
  end
  local body = house(look, MIDDLE + 8, BASE, width, height, { windows = 1, shape = "peak" })
  shapes = shapes .. body
  if level >= 4 then
    shapes = shapes .. house(look, MIDDLE + 8, BASE - height - 4, width * 0.5, 26, { door = false, windows = 1 })
  end
  if level >= 5 then shapes = shapes .. banner(MIDDLE + width / 2, BASE - height, look.flag) end
  return shapes
end

function PLANS.temple(look, level)
  local width = 80 + 10 * level
  local shapes = ""
  if level >= 5 then
    shapes = shapes .. art.halo("holy", palette.gold, 0.55)
      .. ('<circle cx="%g" cy="%g" r="90" fill="url(#holy)"/>'):format(MIDDLE, BASE - 90)
  end
  local steps, top = plinth(look, MIDDLE, BASE, width + 10, level >= 3 and 3 or 2)
  if level >= 4 then
    shapes = shapes .. (tower(look, MIDDLE - width / 2 - 6, top, 24, 52 + 6 * level, 1))
      .. (tower(look, MIDDLE + width / 2 + 6, top, 24, 52 + 6 * level, 1))
  end
  shapes = shapes .. steps
  local body = width * 0.66
  local height = 34 + 5 * level
  shapes = shapes .. wall(look, MIDDLE, top, body, height, lighter(look.wall, 0.1))
    .. door(MIDDLE, top - 1, 20, 30)
  if level >= 2 then shapes = shapes .. columns(look, MIDDLE, top, body + 14, height, level >= 3 and 4 or 2) end
  local crown = look.top == "flat" and "onion" or "dome"
  shapes = shapes .. roof(crown, level >= 5 and palette.gold or look.roof, MIDDLE,
    top - height - (level >= 2 and 10 or 0), body * 0.8)
  return shapes
end

function PLANS.gate(look, level)
  local shapes = ""
  if level <= 2 then
    shapes = stall(look, MIDDLE - (level == 2 and 42 or 0), BASE, 70)
    if level == 2 then shapes = shapes .. stall(look, MIDDLE + 42, BASE, 70) end
    return shapes
  end
  local width, height = 74 + 8 * level, 70 + 8 * level
  if level >= 4 then
    shapes = shapes .. (tower(look, MIDDLE - width / 2 - 10, BASE, 34, height + 20, 3))
      .. (tower(look, MIDDLE + width / 2 + 10, BASE, 34, height + 20, 3))
  end
  shapes = shapes .. stall(look, MIDDLE, BASE, width - 34) .. arch(look, MIDDLE, BASE, width, height)
  if level >= 5 then
    shapes = shapes .. banner(MIDDLE - 18, BASE - height - 2, look.flag) .. banner(MIDDLE + 14, BASE - height - 2,
      look.flag)
  end
  return shapes
end

-- What grows beside the buildings.
local PROPS = {}

function PROPS.tree(look, x, y, size)
  local leaf = look.grass
  return rect(x - 4, y - 22 * size, 8, 22 * size, 3, WOOD)
    .. ('<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>'):format(x, y - 34 * size, 20 * size, darker(leaf, 0.1),
      stroked(leaf))
    .. ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity=".8"/>'):format(x - 6 * size, y - 40 * size, 8 * size,
      lighter(leaf, 0.3))
end

function PROPS.fir(look, x, y, size)
  return art.firs(darker(look.grass, 0.25), { { x, y, size * 0.9 } })
    .. path(("M%g %gl%g %gh%gz"):format(x, y - 62 * size * 0.9, 9 * size, 15 * size, -18 * size), palette.white)
end

function PROPS.palm(look, x, y, size)
  local leaves = ""
  for _, a in ipairs({ -150, -110, -70, -30 }) do
    local r = math.rad(a)
    leaves = leaves .. ("M%g %gq%g %g %g %g"):format(x + 6 * size, y - 52 * size, math.cos(r) * 14 * size,
      math.sin(r) * 22 * size, math.cos(r) * 30 * size, math.sin(r) * 10 * size + 14 * size)
  end
  return path(("M%g %gq%g %g %g %g"):format(x, y, 2 * size, -30 * size, 6 * size, -52 * size), "none",
    (' stroke="%s" stroke-width="%g" stroke-linecap="round"'):format(WOOD, 6 * size))
    .. path(leaves, "none", (' stroke="%s" stroke-width="%g" stroke-linecap="round"'):format(look.grass, 7 * size))
end

function PROPS.cactus(look, x, y, size)
  local colour = look.grass
  return path(("M%g %gv%ga%g %g 0 0 1 %g 0v%gz"):format(x - 7 * size, y, -40 * size, 7 * size, 7 * size, 14 * size,
    40 * size), colour, stroked(colour))
    .. path(("M%g %gh-8a5 5 0 0 1-5-5v-10a3 3 0 0 1 6 0v8h7z"):format(x - 7 * size, y - 16 * size), colour,
      stroked(colour))
end

function PROPS.crystal(look, x, y, size)
  local colour = lighter(look.grass, 0.2)
  return path(("M%g %gl%g %g %g %g %g %gz"):format(x - 8 * size, y, 2 * size, -28 * size, 6 * size, -10 * size,
    8 * size, 38 * size), colour, stroked(colour))
    .. path(("M%g %gl%g %g %g %gz"):format(x + 2 * size, y, 8 * size, -20 * size, 6 * size, 20 * size),
      lighter(colour, 0.4), stroked(colour))
end

buildings.PROPS = PROPS

-- The land that a building stands on: a patch of the island's ground, with tufts of its grass.
local function ground(look, level)
  local patch = fill([[<ellipse cx="$x" cy="$shadow" rx="$rx" ry="18" fill="$night" opacity=".25"/>
    <ellipse cx="$x" cy="$y" rx="$rx" ry="20" fill="$dark"/>
    <ellipse cx="$x" cy="$top" rx="$rx" ry="18" fill="$ground"/>
    <path d="M$left $top q4-9 6 0m70 6q4-9 6 0m60-10q4-9 6 0" stroke="$grass" stroke-width="3" fill="none"
      stroke-linecap="round"/>]], {
    x = MIDDLE, shadow = BASE + 14, y = BASE + 5, top = BASE + 1, rx = 96 + 2 * level, left = MIDDLE - 70,
    dark = darker(look.ground, 0.25), ground = look.ground, grass = darker(look.grass, 0.15), night = palette.night,
  })
  if level >= 2 then patch = patch .. PROPS[look.prop](look, MIDDLE - 92, BASE + 4, 0.7) end
  if level >= 5 then patch = patch .. PROPS[look.prop](look, MIDDLE + 96, BASE + 6, 0.55) end
  return patch
end

-- Flowers, or stones, along the front.
local function trim(look, level)
  local shapes = ""
  for i = 1, level - 1 do
    local x = MIDDLE - 60 + i * 30
    shapes = shapes .. ('<circle cx="%g" cy="%g" r="3.5" fill="%s"/>'):format(x, BASE + 10,
      i % 2 == 0 and palette.white or look.flag)
  end
  return shapes
end

-- The picture of building `number` (1 for the first of its island) at `level`; level 0 is its building site.
function buildings.draw(look, number, level)
  return art.svg(buildings.SIZE, buildings.SIZE, buildings.body(look, number, level))
end

-- The same without its <svg>, to be put into a larger picture.
function buildings.body(look, number, level)
  if level == 0 then return buildings.site(look) end
  local plan = PLANS[look.plans[(number - 1) % #look.plans + 1]]
  return ground(look, level) .. plan(look, level) .. trim(look, level)
end

-- The highest point of building `number` at `level` (1 or more), outline and all, in its picture's units from the
-- top: where its roof, or what stands on it, ends.
local OUTLINE = 1.5

function buildings.top(look, number, level)
  reach = buildings.SIZE
  buildings.body(look, number, level)
  local top = reach - OUTLINE
  reach = nil
  return top
end

-- The middle of the ground under a building, below the middle of its picture.
buildings.FOOT = BASE - buildings.SIZE / 2

-- A plot marked out with stakes and string, and a pile of stone and a plank waiting for the builders.
function buildings.site(look)
  local stone = lighter(look.wall, 0.1)
  local stakes = ""
  for _, stake in ipairs({ { 58, 190 }, { 182, 190 }, { 80, 220 }, { 162, 220 } }) do
    stakes = stakes .. rect(stake[1] - 3, stake[2] - 22, 6, 24, 2, WOOD)
  end
  return ground(look, 1) .. fill([[
    <path d="M58 172L182 172L162 200L80 200z" fill="none" stroke="$paper" stroke-width="3" stroke-dasharray="7 6"
      stroke-linecap="round" opacity=".9"/>$stakes
    <path d="M58 170L182 170M80 200L58 170M162 200L182 170" stroke="$paper" stroke-width="1.5" opacity=".8"/>]],
    { paper = palette.paper, stakes = stakes })
    .. art.slab(94, 178, 30, 18, 4, stone) .. art.slab(122, 178, 30, 18, 4, stone) .. art.slab(108, 162, 30, 18, 4,
      stone)
    .. rect(70, 192, 70, 8, 3, mix(WOOD, palette.orange, 0.4), ' transform="rotate(-8 105 196)"')
end

return buildings
