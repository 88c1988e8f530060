-- The chosen language has a tick on its button.
local function show_language(self)
  for _, zone in ipairs({ "en_us", "zh_cn" }) do
    UI.find(self, "Sheet/" .. zone .. "/Body/Chosen").GO_active = Text.language() == zone
  end
end

function OnLoad(self)
  UI.on_click(self, "Sheet/Close", function() UI.close("Settings") end)
  local show_switches = Sound.wire_switches(self)
  function self.on_open()
    show_switches()
    show_language(self)
  end
  for _, zone in ipairs({ "en_us", "zh_cn" }) do
    UI.on_click(self, "Sheet/" .. zone, function()
      Text.set_language(zone)
      show_language(self)
    end)
  end
end
