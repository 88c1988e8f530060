-- The bar shows the way to the level's target, and stays full once there is no level left to reach.
local function levels(target)
  return ([[
    <Levels><LevelListItem LevelNo="1" TutorialLevel="1" TargetLevelUpScore="%d">
      <BrickList>
        <Brick BrickType="Empty" BrickLength="4" Probability="50"/>
        <Brick BrickType="Normal" BrickLength="3" Probability="50"/>
      </BrickList>
      <BrickSetup><BrickLine IndexValues="4,0,0,0,4,0,0,0"/></BrickSetup>
    </LevelListItem></Levels>]]):format(target)
end

local function first_clear()
  Drive.await(function() return Drive.board().score > 0 end)
  return Drive.settle()
end

Drive.use_levels(levels(32))
Drive.open_board()
local board = first_clear()
expect.same({ board.score, board.level, board.bar }, { 8, 1, 0.25 })

-- The score stands exactly on the last target, which is now the previous one too.
Drive.use_levels(levels(8))
LevelManager.RestartGame()
board = first_clear()
expect.same({ board.score, board.bar }, { 8, 1 })
expect.no_errors()
