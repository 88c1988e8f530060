-- The building screen: what a building's next level costs and gives, or what it is at its top level.

OnEvent = UI.dispatch

-- Where the bonus bar stands as the window is made, and where it goes when it shows: under a next level, what is
-- above the button rises to give the bar a line of its own; at the top level, the building rises. Either way the
-- bar and the button keep off the window's edge.
local BONUS_Y = -150
local NEXT_ROOM, NEXT_BONUS_Y = 44, -102
local TOP_ROOM, TOP_BONUS_Y = 30, -124
-- Under a next level without a bonus the window is shorter at its top. The pictures, their ribbon and the close
-- button come down with that edge, the bricks stand under the pills as they do with a bonus, and the button,
-- with no bar between, comes up under the bricks: the gaps stay as with a bonus.
local UPGRADE_Y, BARE_UPGRADE_Y = -232, -160
local BARE_CHILD_Y, BARE_CONDITION_DROP = -36, -68

local function fill(self)
  local target = self.level_id + 1
  TribeBuildUICtrl.BuildCondition(UI.find(self, "Window"), target)
  -- Grey, as in the building list, while the player cannot pay; a tap still answers, with the bricks' wobble.
  UI.find(self, "Window/Condition/Upgrade"):GO_SetNGUIGrayscale(not Tribes.can_pay(target))
  local rows = lua_mb.Get("build_list")
  local row, current = rows[target], rows[self.level_id]
  local bonus, top = UI.find(self, "Window/GoodsCtrl"), UI.find(self, "Window/BuildLevelCtrl")
  bonus:GO_SetPosition(0, BONUS_Y)
  top:GO_SetPosition(0, 0)
  local child, upgrade = UI.find(self, "Window/Child"), UI.find(self, "Window/Condition/Upgrade")
  child:GO_SetPosition(0, 0)
  upgrade:GO_SetPosition(0, UPGRADE_Y)
  if row and row.AddPct <= 0 then
    child:GO_SetPosition(0, BARE_CHILD_Y)
    upgrade:GO_SetPosition(0, BARE_UPGRADE_Y)
    local condition = UI.find(self, "Window/Condition")
    local x, y = condition:GO_GetPosition()
    condition:GO_SetPosition(x, y + BARE_CONDITION_DROP)
  elseif row and row.AddPct > 0 then
    UI.find(self, "Window/GoodsCtrl/TextPercent"):GO_GetFontString().text = ("+%d%%"):format(row.AddPct)
    local condition = UI.find(self, "Window/Condition")
    local x, y = condition:GO_GetPosition()
    condition:GO_SetPosition(x, y + NEXT_ROOM)
    bonus:GO_SetPosition(0, NEXT_BONUS_Y)
  elseif not row and current and current.AddPct > 0 then
    top:GO_SetPosition(0, TOP_ROOM)
    bonus:GO_SetPosition(0, TOP_BONUS_Y)
  end
end

-- The ribbons of both blocks, whichever shows.
local TITLES = { "Window/Child/Ribbon/Title", "Window/BuildLevelCtrl/Ribbon/Title" }

-- The bricks that the next level costs. A tap on Upgrade without enough of them wobbles them once, back to where
-- they stand; a screen closed during the wobble opens with them at rest.
local GOLD_LINE = "Window/Condition/GoldLine"

-- That tap also says so, for a while, in the line over the bricks, where the game says what the level needs.
local TITLE_LINE = "Window/Condition/TITLE/TEXT"
local NOT_ENOUGH_SECONDS = 2.5

local function say_not_enough(self)
  local said = {}
  self.not_enough = said
  UI.find(self, TITLE_LINE):GO_GetFontString().text = Text.get("text_tribe.NotEnough")
  Timer.after(NOT_ENOUGH_SECONDS, function()
    if self.not_enough ~= said or not UI.is_open("TribeBuild") then return end
    self.not_enough = nil
    UI.find(self, TITLE_LINE):GO_GetFontString().text = Text.get("text_app.UpgradeRequirementsTitle")
  end)
end

local function show_name(self)
  for _, path in ipairs(TITLES) do UI.find(self, path):GO_GetFontString().text = Tribes.name(self.level_id) end
end

function OnLoad(self)
  function self.on_open(level_id)
    self.level_id = level_id
    -- The game writes the line over the bricks afresh.
    self.not_enough = nil
    UI.find(self, GOLD_LINE):GO_TweenNGUIKill(true)
    fill(self)
    show_name(self)
  end
  local function close() UI.close("TribeBuild") end
  UI.on_click(self, "Window/Child/Close", close)
  UI.on_click(self, "Window/BuildLevelCtrl/Close", close)
  UI.on_click(self, "Shade", close)
  UI.on_click(self, "Window/Condition/Upgrade", function()
    if Tribes.build(self.level_id + 1) then return end
    UI.find(self, GOLD_LINE):GO_TweenNGUIShakeSwing()
    say_not_enough(self)
  end)
  UI.on_event(self, "LANGUAGE_CHANGED", function()
    if not UI.is_open("TribeBuild") then return end
    self.not_enough = nil
    fill(self)
    show_name(self)
  end)
end
