-- The game's name spelt in bricks, each letter a sprite of `atlas` that hops in its turn.

local art = require("art")
local palette = require("palette")
local ui = require("ui")

-- Each run of marks in a row is one brick.
local LETTERS = {
  { "red", "####", "..##", ".##.", "##..", "####" },
  { "orange", ".##.", "#..#", "####", "#..#", "#..#" },
  { "yellow", "#...#", "##.##", "#.#.#", "#...#", "#...#" },
  { "green", "###.", "#..#", "###.", "#..#", "###." },
  { "blue", "###.", "#..#", "###.", "#.#.", "#..#" },
  { "pink", ".##.", "#..#", "#..#", "#..#", ".##." },
}
-- The gap leaves clear sky between two letters' dark backings, which reach 6 past their bricks.
local CELL_WIDTH, CELL_HEIGHT, MARGIN, GAP, LOGO_CELLS = 21, 29, 8, 24, 25

local function letter_picture(letter, width, height)
  local backing, bricks = "", ""
  for row = 1, #letter - 1 do
    for first, after in letter[row + 1]:gmatch("()#+()") do
      local x, y = MARGIN + (first - 1) * CELL_WIDTH, MARGIN + (row - 1) * CELL_HEIGHT
      local length = (after - first) * CELL_WIDTH
      backing = backing .. ('<rect x="%d" y="%d" width="%d" height="%d" rx="11" fill="%s"/>'):format(
        x - 6, y - 5, length + 12, CELL_HEIGHT + 13, palette.night)
      bricks = bricks .. art.slab(x - 1, y, length + 2, CELL_HEIGHT - 0.5, 6, palette[letter[1]])
    end
  end
  return art.svg(width, height, backing .. bricks)
end

local made = {}

-- The group "Logo", or the given `name`, at `y`. Its children follow the letters.
return function(atlas, o)
  local first_in_atlas = not made[atlas]
  made[atlas] = true
  local letters = { name = o.name or "Logo", y = o.y }
  local left = -(LOGO_CELLS * CELL_WIDTH + (#LETTERS - 1) * GAP) / 2
  for i, letter in ipairs(LETTERS) do
    local width = #letter[2] * CELL_WIDTH
    local size = { width + 2 * MARGIN, (#letter - 1) * CELL_HEIGHT + 2 * MARGIN }
    local start = 0.12 * i
    local hop = { { 0, 0 }, { start, 0 }, { start + 0.22, 18 }, { start + 0.44, 0 }, { 4, 0 } }
    if first_in_atlas then pack.sprite(atlas, "letter" .. i, letter_picture(letter, size[1], size[2])) end
    letters[i] = ui.sprite {
      atlas = atlas, sprite = "letter" .. i, size = size, x = left + width / 2,
      with = { ui.loop { { property = "Y", keys = hop } } },
    }
    left = left + width + GAP
  end
  for _, child in ipairs(o) do letters[#letters + 1] = child end
  return ui.group(letters)
end
