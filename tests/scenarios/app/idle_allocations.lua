-- An idle frame takes nothing from the host's heap, in the lobby as on a full board. Two seconds of frames, as
-- the board looks itself over once a second.
local IDLE_FRAMES = 120
local FULL_ROWS = 8

-- A sanitizer's build counts the scripts' own heap as well, which the lobby's scripts do use while idle.
if not Drive.allocations() then return end

local function allocations_while_idle()
  Drive.seconds(3)
  local before = Drive.allocations()
  Drive.frames(IDLE_FRAMES)
  return Drive.allocations() - before
end

Drive.open_lobby()
expect.same(allocations_while_idle(), 0)

TutorialManager.CacheTutorial()
Drive.open_board()
Drive.fill_board(FULL_ROWS)
expect.same(allocations_while_idle(), 0)
expect.no_errors()
