local SKIN_RANK = 8
local ROOM_FOR_SKIN = -75

function OnLoad(self)
  local refresh_switches = Sound.wire_switches(self)
  local keeper = UI.find(self, "Sheet/Skin/Body/Keeper")

  function self.on_open()
    LevelManager.PauseGame(true)
    refresh_switches()
    local has_skins = RankManager.GetCurrentRank() >= SKIN_RANK and not uGUI.Board.is_busy()
    self.u_skin.GO_active = has_skins
    self.u_switches:GO_SetPosition(has_skins and ROOM_FOR_SKIN or 0, (select(2, self.u_switches:GO_GetPosition())))
    LevelManager.UpdateSkinButton(keeper)
  end

  function self.on_back()
    UI.close("Pause")
    LevelManager.PauseGame(false)
  end

  UI.on_click(self, "Sheet/Close", self.on_back)
  UI.on_click(self, "Sheet/Resume", self.on_back)
  UI.on_click(self, "Sheet/Restart", function() uGUI.Board.restart() end)
  UI.on_click(self, "Sheet/Home", function() uGUI.SendNGUIEvent("BOARD_LEAVE") end)
  UI.on_click(self, "Sheet/Skin", function()
    LevelManager.SwitchSkin()
    LevelManager.UpdateSkinButton(keeper)
  end)
end
