-- options: --size 720x1280
-- options: --size 1536x2048
-- The start's "Go!" and the game-over note slide in from beyond the screen's edge and out past the other, and
-- wait there unseen: no part of them stands still on the screen but where they rest in its middle.
local width = Engine.Screen.width

-- Follows the note's strip for that many frames, and fails when it rests on the screen away from its middle.
local function watch(name, frames)
  local last
  for frame = 1, frames do
    local strip
    for _, widget in ipairs(Drive.widgets()) do
      if widget.path:find("Notes/" .. name .. "/$") then strip = widget.rect end
    end
    if strip and last and strip.left == last.left and strip.right == last.right then
      local seen = strip.right > 0 and strip.left < width
      local centred = math.abs((strip.left + strip.right) / 2 - width / 2) < 1
      if seen and not centred then
        error(("the %s note stands still at %.0f..%.0f of %d at frame %d"):format(name, strip.left, strip.right,
          width, frame))
      end
    end
    last = strip
    Drive.frames(1)
  end
end

Drive.start_game()
Drive.click("Pause", 5)
Drive.click("Restart", 5)
watch("Start", 150)

Drive.await(function()
  local board = Drive.settle()
  if not board.over then Drive.slide(Drive.worst_move()) end
  return board.over
end, 600)
Drive.click("GiveUp", 10)
watch("GameOver", 240)
expect.no_errors()
