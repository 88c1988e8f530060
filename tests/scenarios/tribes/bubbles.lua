-- options: --size 720x1280
-- options: --size 1536x2048
-- A building's gem bubble waits just over the top of its roof, whatever the building and its level: on every
-- island, at every level, and after an upgrade made by touch. Heights are in the bubble's own units, so that the
-- bound holds on every screen.

-- The bubble is this many units high; at the low point of its bob it stands so many over the roof.
local BUBBLE_UNITS = 96
local LEAST_GAP, MOST_GAP = 6, 24

local problems = {}

-- The bubble's picture on the screen, once its bob has brought it down to its lowest.
local function bubble_rect(scroll, building)
  local bubble = TribeManager.GetBonusCtrl(scroll, tostring(building))
  assert(bubble, "building " .. building .. " has no bubble")
  local bob = bubble:GO_Find("Bubble")
  local lowest = select(2, bob:GO_GetPosition())
  Drive.await(function()
    local y = select(2, bob:GO_GetPosition())
    local going_up = y > lowest
    lowest = math.min(lowest, y)
    return going_up
  end, 3)
  local path = ("BonusGemCtrl/%d/Bubble/Gem"):format(building)
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:sub(-#path) == path then return widget.rect end
  end
  error("the bubble of building " .. building .. " is not drawn")
end

local function check(scroll, building, where)
  local gem = bubble_rect(scroll, building)
  local roof = assert(Drive.drawn(scroll:GO_Find(building .. "/Holder")), "building " .. building .. " draws nothing")
  local gap = (gem.bottom - roof.top) * BUBBLE_UNITS / (gem.top - gem.bottom)
  local middle = (gem.left + gem.right) / 2
  if gap < LEAST_GAP or gap > MOST_GAP or middle < roof.left or middle > roof.right then
    problems[#problems + 1] = ("%s: building %d's bubble stands %.1f units over its roof, at x %.0f over %.0f-%.0f")
      :format(where, building, gap, middle, roof.left, roof.right)
  end
end

-- Built by touch: the bubble comes up over the new roof.
LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = 5000 }))
Drive.open_lobby()
Drive.go_to_page(2)
Drive.open_building_list()
local first = Tribes.buildings(Tribes.current())[1].id
Drive.build(1)
check(TribeManager.GetScrollCtrl(), first, "built")

-- Every island with each of its buildings at each level, from a saved progress, shown on the page in turn.
local page = TribeManager.GetScrollCtrl().GO_parent.GO_parent.GO_parent
for _, tribe in ipairs(Tribes.ids()) do
  local list, most = Tribes.buildings(tribe), 0
  for _, building in ipairs(list) do most = math.max(most, building.top) end
  for level = 1, most do
    local progress = Tribes.progress(tribe)
    for _, building in ipairs(list) do progress[tostring(building.id)] = 1000 + math.min(level, building.top) end
    Save.data().Tribe = tribe
    Tribes.leave()
    Tribes.place(page)
    Drive.frames(2)
    local scroll = TribeManager.GetScrollCtrl()
    for _, building in ipairs(list) do
      if level <= building.top then check(scroll, building.id, ("island %d, level %d"):format(tribe, level)) end
    end
  end
end

assert(#problems == 0, "\n" .. table.concat(problems, "\n"))
