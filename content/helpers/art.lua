-- What the sample's pictures have in common: shades of a colour, gradients and the brick.

local palette = require("palette")

local art = {}

-- Replaces each $name in the text.
function art.fill(text, values)
  return (text:gsub("%$(%a+)", function(name) return assert(values[name], name) end))
end

function art.svg(width, height, body, values)
  return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g">%s</svg>'):format(
    width, height, values and art.fill(body, values) or body)
end

function art.mix(from, to, share)
  local mixed = "#"
  for i = 2, 6, 2 do
    local a, b = tonumber(from:sub(i, i + 1), 16), tonumber(to:sub(i, i + 1), 16)
    mixed = mixed .. ("%02x"):format(math.floor(a + (b - a) * share + 0.5))
  end
  return mixed
end

function art.lighter(colour, share) return art.mix(colour, palette.white, share) end

-- Shadows lean to the night sky, never to grey.
function art.darker(colour, share) return art.mix(colour, "#4a1450", share) end

-- The colour of a button that takes no touch until it can do something, or whose gift is not yet there again.
art.MUTED = art.mix(palette.lilac, palette.sand, 0.6)

-- From top to bottom, through evenly spaced colours.
function art.gradient(id, ...)
  local colours, stops = { ... }, ""
  for i, colour in ipairs(colours) do
    stops = stops .. ('<stop offset="%g" stop-color="%s"/>'):format((i - 1) / (#colours - 1), colour)
  end
  return ('<linearGradient id="%s" x2="0" y2="1">%s</linearGradient>'):format(id, stops)
end

-- A glossy slab with a lip below it: the shape of bricks and of buttons.
function art.slab(x, y, width, height, radius, colour)
  local id, lip, inset = "slab" .. colour:sub(2), height * 0.11, height * 0.08
  return art.gradient(id, art.lighter(colour, 0.3), colour, art.darker(colour, 0.06)) .. art.fill([[
    <g transform="translate($x $y)">
      <rect width="$width" height="$height" rx="$radius" fill="$dark"/>
      <rect width="$width" height="$face" rx="$radius" fill="url(#$id)"/>
      <rect x="$inset" y="$top" width="$glossWidth" height="$glossHeight" rx="$glossRadius" fill="#fff" opacity=".28"/>
    </g>]], {
    x = x, y = y, width = width, height = height, radius = radius, id = id, dark = art.darker(colour, 0.36),
    face = height - lip, inset = inset * 1.3, top = inset * 0.8, glossWidth = width - 2.6 * inset,
    glossHeight = height * 0.3, glossRadius = math.min(radius * 0.7, height * 0.15),
  })
end

-- A button's body on its shadow, 100 by 104 units, and the border that it is sliced by: the common atlas's buttons,
-- and the lone textures of those that the game may turn grey.
art.BUTTON_SIZE = { 100, 104 }
art.BUTTON_BORDER = { 40, 44, 40, 40 }

function art.button(colour)
  return ('<rect y="6" width="100" height="98" rx="32" fill="%s" opacity=".3"/>'):format(palette.night)
    .. art.slab(2, 0, 96, 98, 30, colour)
end

-- From the middle outwards, to nothing.
function art.halo(id, colour, opacity)
  return art.fill([[<radialGradient id="$id"><stop stop-color="$colour" stop-opacity="$opacity"/>
    <stop offset="1" stop-color="$colour" stop-opacity="0"/></radialGradient>]],
    { id = id, colour = colour, opacity = opacity })
end

-- The gem, 64 units square: the game's currency.
art.GEM = [[<path d="M17 9h30l14 17-29 33L3 26z" fill="#e04fb4" stroke="#9c2a86" stroke-width="4"
    stroke-linejoin="round"/>
  <path d="M17 9h30l14 17H3z" fill="#ff7ad1"/><path d="M32 9l12 17H20z" fill="#ffd0f0"/>
  <path d="M17 9l3 17H3zM47 9l-3 17h17z" fill="#ffa6e2"/><path d="M20 26h24L32 59z" fill="#ff8ad8"/>
  <path d="M44 26h17L32 59z" fill="#c23c9f"/>]]

-- Each place is {x, y, scale}.
function art.firs(colour, places)
  local shapes = ""
  for _, place in ipairs(places) do
    shapes = shapes .. ([[<path transform="translate(%d %d) scale(%g)" fill="%s" stroke="%s" stroke-width="4"
      stroke-linejoin="round" d="M0-62l14 24H7l14 22h-9l14 22h-52l14-22h-9l14-22h-7z"/>]]):format(
      place[1], place[2], place[3], colour, colour)
  end
  return shapes
end

return art
