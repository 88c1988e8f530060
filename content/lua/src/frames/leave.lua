function OnLoad(self)
  local function stay() UI.close("Leave") end
  UI.on_click(self, "Sheet/Close", stay)
  UI.on_click(self, "Sheet/Stay", stay)
  UI.on_click(self, "Sheet/Quit", function() Engine.Application.Quit() end)
end
