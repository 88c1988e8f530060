function OnLoad(self)
  UI.on_click(self, "Play", function() uGUI.SendNGUIEvent("TITLE_PLAY") end)
  UI.on_click(self, "TopRight/Gear", function() UI.popup("Settings") end)
end
