-- The frames of the lobby and of a full board, in a headless game of their own: each lap is one frame, presented
-- through the game's graphics device, and the board's frames are taken in rounds in turn with a bare loop that
-- submits the same draw list, so that the machine's other work falls on both alike; the medians are reported.

local FRAMES = 240
local ROUNDS = 4

-- With `bare`, each round of the game's frames is followed by one of the bare loop's.
local function measure_frames(prefix, bare)
  Drive.seconds(3)
  local bare_seconds
  for round = 1, ROUNDS do
    Bench.begin_laps(round > 1)
    for _ = 1, FRAMES / ROUNDS do
      coroutine.yield()
      Bench.lap()
    end
    if bare then bare_seconds = Bench.bare_loop(FRAMES / ROUNDS) end
  end
  if bare then Bench.report("bare_loop", bare_seconds) end
  local seconds, allocations = Bench.laps()
  Bench.report(prefix .. "_frame", seconds)
  Bench.report(prefix .. "_allocations", allocations)
end

Drive.open_lobby()
measure_frames("lobby")

-- The sample's own level, played badly until the bricks stand most of the way up.
local FULL_ROWS = 8

TutorialManager.CacheTutorial()
Drive.open_board()
Drive.fill_board(FULL_ROWS)
measure_frames("board", true)
Bench.report("board_draw_calls", Bench.draw_calls())
