-- The building list of the island on screen. The host makes its rows; a row's button posts
-- "TRIBE_BUILDINGLIST_UPGRADE", which the tribes answer.

OnEvent = UI.dispatch

local function window(self) return UI.find(self, "Window") end

local function list(self) return ScrollView.GetScrollObjects(UI.find(self, "Window/List")) end

-- The index from 0 of the first building below its top level: the one to build or upgrade next.
local function next_to_build(buildings)
  for i, building in ipairs(buildings) do
    if Tribes.level(building.id) < building.top then return i - 1 end
  end
  return nil
end

-- The host has put the list back at its top. When the next row to build stands lower than the list shows whole,
-- the list brings that row up to where the first row stood, or as far as the list's end allows: either way the row
-- then shows whole, as the first and the last rows do. Any other list stays at its top.
local function show_next(self, rows, buildings)
  local index = next_to_build(buildings)
  local row = index and rows:GO_GetChild(index)
  if not row then return end
  -- Both stand within the window, which scales them alike as it opens.
  if row.GO_worldPoint.y >= UI.find(self, "Window/List/Top/LowestRow").GO_worldPoint.y then return end
  list(self):RestrainScroll(index)
end

local function fill(self)
  local tribe = Tribes.on_screen()
  local row = lua_mb.Get("tribe_list")[tribe]
  self.u_title.text = row and Text.get(row.Title) or ""
  TribeBuildListUICtrl.BuildListOpen(window(self))
  -- Named by their place, for whoever looks for one; the rows are the island's buildings in order.
  local rows = UI.find(self, "Window/List/Top/View/Rows")
  local buildings = Tribes.buildings(tribe)
  for i = 0, rows.GO_childCount - 1 do
    local row_object = rows:GO_GetChild(i)
    row_object.name = "Row" .. (i + 1)
    local building = buildings[i + 1]
    local name = row_object:GO_Find("Name")
    if name then name:GO_GetFontString().text = building and Tribes.name(building.id) or "" end
  end
  show_next(self, rows, buildings)
end

function OnLoad(self)
  list(self):Init()
  function self.on_open() fill(self) end
  function self.on_close() TribeBuildListUICtrl.CacheList() end
  UI.on_click(self, "Window/List/Top/Close", function() UI.close("TribeBuildList") end)
  UI.on_click(self, "Shade", function() UI.close("TribeBuildList") end)
  -- The rows show the bricks and the levels as they are now.
  UI.on_event(self, "TRIBE_CHANGED", function()
    if UI.is_open("TribeBuildList") then fill(self) end
  end)
  UI.on_event(self, "LANGUAGE_CHANGED", function()
    if UI.is_open("TribeBuildList") then fill(self) end
  end)
end
