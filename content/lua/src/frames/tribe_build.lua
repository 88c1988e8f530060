-- The building screen: what a building's next level costs and gives, or what it is at its top level.

OnEvent = UI.dispatch

local function fill(self)
  local target = self.level_id + 1
  TribeBuildUICtrl.BuildCondition(UI.find(self, "Window"), target)
  local row = lua_mb.Get("build_list")[target]
  if row and row.AddPct > 0 then
    UI.find(self, "Window/GoodsCtrl/TextPercent"):GO_GetFontString().text = ("+%d%%"):format(row.AddPct)
  end
end

-- The ribbons of both blocks, whichever shows.
local TITLES = { "Window/Child/Ribbon/Title", "Window/BuildLevelCtrl/Ribbon/Title" }

local function show_name(self)
  for _, path in ipairs(TITLES) do UI.find(self, path):GO_GetFontString().text = Tribes.name(self.level_id) end
end

function OnLoad(self)
  function self.on_open(level_id)
    self.level_id = level_id
    fill(self)
    show_name(self)
  end
  local function close() UI.close("TribeBuild") end
  UI.on_click(self, "Window/Child/Close", close)
  UI.on_click(self, "Window/BuildLevelCtrl/Close", close)
  UI.on_click(self, "Shade", close)
  UI.on_click(self, "Window/Condition/Upgrade", function()
    if Tribes.build(self.level_id + 1) then return end
    UI.find(self, "Window/Condition/GoldLine"):GO_TweenNGUIShakePunch()
  end)
  UI.on_event(self, "LANGUAGE_CHANGED", function()
    if not UI.is_open("TribeBuild") then return end
    fill(self)
    show_name(self)
  end)
end
