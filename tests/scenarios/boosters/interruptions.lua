-- A show that is cut short leaves a sound board that takes moves, and reaches into no later game.

local function leave_and_return()
  Drive.leave_board()
  Drive.open_board()
end

local shows = {
  { BoosterManager.ClickToUseElectric, 1.5 },
  { BoosterManager.ClickToUseElectric, 3.3 }, -- blasted, but not yet spent
  { BoosterManager.ClickToCleanColors, 2.7 },
  { BoosterManager.ClickToUseSmasher, 2.9 }, -- after the first strike
}

Drive.set_rank(3)
Drive.start_game()
for _, interrupt in ipairs({ LevelManager.RestartGame, leave_and_return, LevelManager.SwitchSkin }) do
  for _, show in ipairs(shows) do
    LevelManager.RestartGame()
    Drive.seconds(3)
    if Drive.settle().tutorial then -- It comes again in the third game.
      Drive.slide(1, 0, 1)
      Drive.seconds(8)
    end
    for _, set_count in ipairs({ "BlowingItemCount", "CleanColorItemCount", "WrenchBoardItemCount" }) do
      BoosterManager[set_count](1)
    end
    Drive.events()
    expect.same(show[1](), 0)
    Drive.await_event("ZAMBRO_BRICK_CRASHING", 1)
    Drive.seconds(show[2])
    interrupt()
    Drive.seconds(5)
    local board = Drive.settle()
    expect.sound_board()
    expect.differs(Drive.play().cells, board.cells)
    expect.sound_board()
  end
end
expect.no_errors()
