-- The goals' icons: a small brick of each colour and skin, and the goods that bricks carry.

local art = require("art")
local bricks = require("bricks")
local palette = require("palette")

local GOALS, HORDE_GOALS = "addons/atlas/GoalUI", "addons/atlas/GoalHorde"
local SIZE = 48

for _, colour in ipairs(bricks.COLOURS) do
  local small = { ppu = bricks.CELL / SIZE }
  pack.sprite(GOALS, "1" .. colour, bricks.coloured(bricks.looks.sweet, 1, colour), small)
  pack.sprite(HORDE_GOALS, "1" .. colour .. "-1", bricks.coloured(bricks.looks.stone, 1, colour), small)
end

-- A dark medal sets the thing off from a brick of any colour.
local function medal(atlas, name, body)
  pack.sprite(atlas, name, art.svg(SIZE, SIZE, [[
    <circle cx="24" cy="24" r="22" fill="$dusk" stroke="$gold" stroke-width="3"/>
    <g transform="translate(24 24)" stroke-linejoin="round" stroke-linecap="round">]] .. body .. "</g>", palette))
end

local petals = ""
for petal = 0, 4 do
  petals = petals .. ('<ellipse cy="-9" rx="6.5" ry="8" fill="#ffd0f0" transform="rotate(%d)"/>'):format(72 * petal)
end

medal(GOALS, "Blossom", petals .. '<circle r="5.5" fill="$orange"/>')
medal(GOALS, "Candle", [[<rect x="-6" y="-3" width="12" height="17" rx="2" fill="$paper"/>
  <path d="M-10 14h20" stroke="$gold" stroke-width="4"/><path d="M0-19C9-9 5-4 0-4S-9-9 0-19z" fill="$orange"/>
  <ellipse cy="-8" rx="2.2" ry="3.5" fill="#fff3b8"/>]])
medal(GOALS, "Bag", [[<path d="M-5-7l-4-8q9 3 18 0L5-7C18 2 16 15 0 15S-18 2-5-7z" fill="#e0a565"/>
  <path d="M-6-7H6" stroke="$red" stroke-width="4"/><circle cy="5" r="5" fill="#fff3b8"/>]])
medal(GOALS, "Scroll", [[<g transform="rotate(-12)"><path d="M-10-12h20v24h-20z" fill="$paper"/>
  <path d="M-11-12h22M-11 12h22" stroke="#e0a565" stroke-width="6"/>
  <path d="M-5-4H5M-5 0H5M-5 4H1" stroke="$violet" stroke-width="2"/></g>]])
medal(HORDE_GOALS, "Diamond", [[<path d="M-9-11H9l7 9L0 16-16-2z" fill="#e04fb4"/>
  <path d="M-9-11H9l7 9h-32z" fill="#ffa6e2"/><path d="M0-11l6 9H-6z" fill="#fff"/>
  <path d="M-6-2H6L0 16z" fill="$pink"/>]])
