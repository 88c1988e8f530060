function OnLoad(self)
  UI.on_click(self, "Sheet/Close", function() UI.close("Settings") end)
  self.on_open = Sound.wire_switches(self)
  for _, zone in ipairs({ "en_us", "zh_cn" }) do
    UI.on_click(self, "Sheet/" .. zone, function() Text.set_language(zone) end)
  end
end
