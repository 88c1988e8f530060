-- A pop-up hears once that it has sprung open, from its latest opening, and only while it is still open: one that
-- is closed or destroyed as it springs hears nothing. Before, one closed as it sprang heard it all the same.
Drive.await_event("SCENE_ACCOUNT_LOGIN")

-- Opens the settings `times` over, a few frames apart, does `after` with the frame, and gives how often it heard.
local function heard(times, after)
  local count = 0
  local frame
  for _ = 1, times do
    frame = UI.popup("Settings")
    frame.on_opened = function() count = count + 1 end
    Drive.frames(3)
  end
  if after then after(frame) end
  Drive.seconds(1)
  UI.close("Settings")
  Drive.frames(2)
  return count
end

expect.same({
  heard(1),
  heard(2),
  heard(1, function() UI.close("Settings") end),
  heard(1, function()
    UI.close("Settings")
    uGUI.DestroyFrame("Settings")
  end),
}, { 1, 1, 0, 0 })
expect.no_errors()
