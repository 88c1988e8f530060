-- The one frame that is always there. It leads from screen to screen.

OnEvent = UI.dispatch

function OnLoad(self)
  UI.on_event(self, "SCENE_ACCOUNT_LOGIN", function() UI.open("Title") end)
  UI.on_event(self, "ZAMBRO_GAMEQUIT", UI.back)
end
