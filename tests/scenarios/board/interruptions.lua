-- options: --seed 5
-- Nothing of a game reaches into the next, whatever it was in the middle of when it ended.
local CLEAR, FALL, CRASH = 525, 504, 669

local function heard(sound)
  for _, id in ipairs(Drive.sounds()) do
    if id == sound then return true end
  end
end

local function play_into(sound, choose, frames)
  Drive.sounds()
  for _ = 1, 200 do
    Drive.slide(choose())
    while not Drive.board().idle do
      if heard(sound) then return Drive.frames(frames) end
      Drive.frames()
    end
  end
  error("sound " .. sound .. " never came")
end

local function leave_and_return()
  Drive.leave_board()
  Drive.open_board()
end

-- The board is destroyed with its scene, and its script has no chance to tidy up.
local function change_scene()
  Venrik.LoadScene("title", false)
  Drive.await_scene()
  expect.same(Drive.board(), nil)
  Drive.open_board()
end

local endings = {
  LevelManager.RestartGame,
  leave_and_return,
  change_scene,
}
local moments = {
  { CLEAR, Drive.best_move, 0 }, -- queued, not started
  { CLEAR, Drive.best_move, 10 }, -- shaking
  { CLEAR, Drive.best_move, 22 }, -- about to be handed back
  { CLEAR, Drive.best_move, 40 }, -- goal items in the air
  { FALL, Drive.best_move, 8 },
  { CRASH, Drive.worst_move, 40 },
}

Drive.start_game()
for _, finish in ipairs(endings) do
  for _, moment in ipairs(moments) do
    play_into(unpack(moment))
    finish()
    Drive.events()
    Drive.seconds(6) -- Longer than any timer of the old game.
    local board = Drive.settle()
    assert(not board.over)
    expect.sound_board()
    for _, event in ipairs(Drive.events()) do
      expect.differs(event[1], "ZAMBRO_PUZZLE_REVIVAL")
    end
    expect.differs(Drive.play().cells, board.cells)
    expect.sound_board()
  end
end
expect.no_errors()
