-- The five islands that the player builds on, a row of the building list, a slot of the list of islands, and the
-- bubble of a waiting bonus gem. The game spawns all of them from its pool.

local buildings = require("buildings")
local palette = require("palette")
local tribe_ui = require("tribe_ui")
local tribes = require("tribes")
local ui = require("ui")

-- Buildings and maps have two pixels to a unit, and the game sizes a building's holder to its texture.
local HALF = 0.5

local function drag_area(size)
  return { { type = "BoxCollider", mSize = size }, { type = "Z3OVDragScrollView" } }
end

-- A building stands on its plot: its picture's middle is FOOT above the plot's. While it is not built, its pivot
-- shows a sign over the plot; the smoke and the gem's bubble start from it. Its marks "Roof1" and up stand on the
-- top of its picture at each level, where the lobby's script puts the bubble of that level's gem.
local function building(id, spot, depth, look, number, levels)
  local made = ui.group {
    name = tostring(id), x = spot.x, y = spot.y, scale = HALF,
    ui.group {
      name = "Holder", y = 2 * buildings.FOOT,
      with = {
        { type = "NGUILazyTexture", mUri = tribe_ui.picture_of(id + 1), mWidth = 480, mHeight = 480, mDepth = depth,
          mAutoResizeCollider = true },
        { type = "BoxCollider" }, { type = "Z3OVDragScrollView" },
      },
    },
    ui.group {
      name = "Pivot", y = 2 * buildings.FOOT,
      tribe_ui.sprite { art = "plot", size = { 160, 192 }, x = 110, y = -70, depth = depth + 1 },
    },
  }
  for level = 1, levels do
    local top = buildings.top(look, number, math.min(level, buildings.LEVELS))
    made.children[#made.children + 1] = ui.group {
      name = "Roof" .. level, y = 2 * (buildings.FOOT + buildings.SIZE / 2 - top),
    }
  end
  return made
end

-- The island is dragged sideways; its background is scaled to cover the screen, and keeps covering it.
for _, tribe in ipairs(tribes.read(pack.read("mb/tribe_list.txt"))) do
  local content = {
    name = "ScrollObject", with = { { type = "Z3OVScrollObjects" }, { type = "WideTribeController" } },
    ui.picture {
      name = "BG", path = tribe_ui.map(tribe.id), size = tribes.MAP, depth = 1, with = drag_area(tribes.MAP),
    },
  }
  -- Those further back are drawn first.
  local spots = tribes.spots(#tribe.buildings)
  local order = {}
  for number in ipairs(tribe.buildings) do order[number] = number end
  table.sort(order, function(a, b) return spots[a].y > spots[b].y end)
  for rank, number in ipairs(order) do
    content[#content + 1] = building(tribe.buildings[number], spots[number], 2 * rank + 1, tribes.looks[tribe.id],
      number, tribe.levels[number])
  end

  local made = ui.group {
    name = "TribeCtrl" .. tribe.id .. "100", with = { { type = "TribeCtrl" .. tribe.id .. "100" } },
    ui.group {
      name = "ScrollView",
      with = {
        { type = "Panel", mDepth = 2 },
        { type = "Z3OVScrollView", scale = { 1, 0, 0 }, dragEffect = "Momentum", restrictWithinPanel = false },
      },
      ui.group(content),
    },
  }
  made.tag = "Tribe"
  pack.template(("./TribeCtrl%d100"):format(tribe.id), made)
end

-- It bobs over the top of its building, which the game and the lobby's script put it on: its point comes down to
-- GAP units above it, and rises BOB units more.
local GAP, BOB = 12, 14
local BUBBLE_HEIGHT = 96
local LOW = BUBBLE_HEIGHT / 2 + GAP
pack.template("./BonusBubble", ui.group {
  ui.group {
    name = "Bubble", y = LOW,
    with = { ui.loop { { property = "Y", keys = { { 0, LOW }, { 0.8, LOW + BOB }, { 1.6, LOW } } } } },
    tribe_ui.sprite {
      name = "Gem", art = "bubble", size = { 88, BUBBLE_HEIGHT }, depth = 40,
      with = { { type = "BoxCollider", mSize = { 96, 104 } } },
    },
  },
})

-- A row of the building list: the building now and next, its name over its level marks and the cost, and the
-- button. The name, the marks and the cost share one column, which starts where the pictures end.
local COLUMN = -5
local marks = { name = "STATUS", x = COLUMN, y = 8, scale = 0.62 }
for i = 1, 5 do marks[i] = tribe_ui.sprite { name = tostring(i), art = "mark", size = { 40, 40 }, depth = 4 } end

local function picture(name, x)
  return ui.group {
    name = name, x = x,
    with = { { type = "NGUILazyTexture", mWidth = 76, mHeight = 76, mDepth = 4 } },
    tribe_ui.sprite { art = "well", size = { 92, 92 }, depth = 3 },
  }
end

pack.template("./TribeBuildItem", ui.group {
  with = { { type = "TribeBuildItem" } },
  tribe_ui.box { name = "Back", art = "row", size = tribe_ui.LIST_ROW, depth = 2, with = drag_area(tribe_ui.LIST_ROW) },
  ui.group {
    name = "PRO", x = -146,
    picture("From", -90),
    tribe_ui.sprite { name = ">", art = "arrow", size = { 32, 32 }, x = -55, y = -30, depth = 5 },
    picture("To", -20),
  },
  ui.label {
    name = "Name", font_size = 28, colour = palette.ink, x = COLUMN, y = 36, size = { 240, 34 }, depth = 5,
  },
  ui.group(marks),
  tribe_ui.cost { name = "COST", x = COLUMN, y = -30 },
  -- Grey while the player cannot pay for it. A drag that starts on it scrolls the list, as one on the row does.
  tribe_ui.button {
    name = "BUTTON", text_id = "text_app.ButtonBuild", size = { 150, 80 }, x = 210, greyable = true,
    with = { { type = "Z3OVDragScrollView" } },
  },
})

-- A slot of the list of islands: its icon and name, how far it is built, and a lock while it is closed.
-- "ScaleFixer" grows as the slot passes the middle.
pack.template("./TribeStageSlot", ui.group {
  with = { { type = "TribeStageUICtrl", m_addon = "ui_tribe_stage_slot" } },
  ui.group {
    name = "ScaleFixer",
    ui.pressable {
      name = "Card", size = { 180, 230 }, depth = 7, with = { { type = "Z3OVDragScrollView" } },
      ui.box { atlas = tribe_ui.LOBBY, sprite = tribe_ui.art.slot, size = { 180, 230 }, depth = 2 },
      -- The card's rim and shadow take its lowest 20 units: the count keeps above them.
      ui.picture { name = "Icon", size = { 128, 128 }, y = 36, depth = 3 },
      -- The texts stand over the lock's shade, which mutes only the picture, so that a locked island's name and
      -- count read as well as an open one's.
      ui.label {
        name = "Title", font_size = 26, colour = palette.white, outline = "Black", y = -48, size = { 160, 36 },
        depth = 6,
      },
      ui.label { name = "Count", font_size = 26, outline = "Blue", y = -78, size = { 140, 32 }, depth = 6 },
      ui.group {
        name = "Locked",
        ui.box { atlas = tribe_ui.LOBBY, sprite = tribe_ui.art.slot_locked, size = { 180, 230 }, depth = 5 },
        ui.sprite { sprite = "badge_lock", size = { 64, 64 }, y = 30, depth = 6 },
      },
      ui.sprite { name = "Done", sprite = "badge_check", size = { 52, 52 }, x = 66, y = 92, depth = 6 },
    },
  },
})
