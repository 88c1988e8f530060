-- The building list of the island on screen. The host makes its rows; a row's button posts
-- "TRIBE_BUILDINGLIST_UPGRADE", which the tribes answer.

OnEvent = UI.dispatch

local function window(self) return UI.find(self, "Window") end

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
end

function OnLoad(self)
  ScrollView.GetScrollObjects(UI.find(self, "Window/List")):Init()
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
