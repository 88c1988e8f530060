-- A game started again while its combo and level-up banners show ends them, and the new game's own first clear,
-- which reaches the next level in one cascade, shows both again: the combo at once, the level's title rising, and
-- its subtitle a second later.
local full = "4,0,0,0,4,0,0,0"
local lines = {}
for i = 1, 5 do
  lines[i] = ('<BrickLine IndexValues="%s"/>'):format(full)
end
local bricks = [[<BrickList>
    <Brick BrickType="Empty" BrickLength="1" Probability="40"/>
    <Brick BrickType="Normal" BrickLength="2" Probability="30"/>
    <Brick BrickType="Normal" BrickLength="3" Probability="30"/>
  </BrickList>]]
Drive.use_levels(([[<Levels>
  <LevelListItem LevelNo="1" TutorialLevel="1" TargetLevelUpScore="100">%s<BrickSetup>%s</BrickSetup></LevelListItem>
  <LevelListItem LevelNo="2" TargetLevelUpScore="1000000">%s</LevelListItem>
</Levels>]]):format(bricks, table.concat(lines), bricks))

-- The banners' texts that are drawn, by name.
local function banners()
  local shown = {}
  for _, widget in ipairs(Drive.widgets()) do
    local name = widget.path:match("Texts/Banners/(.+)$")
    if name and (widget.text or "") ~= "" and widget.alpha > 0.5 then shown[name] = widget.text end
  end
  return shown
end

local function first_clear()
  Drive.await(function() return Drive.board().score > 0 end)
  Drive.frames(5)
end

local RISEN = {
  TEXT = "x12\nAmazing!", PrefabLevelUp3 = "Level 2", ["PrefabLevelUp3/SubTitle"] = "x2 score",
}

Drive.open_board()
first_clear()
expect.same(Drive.board().level, 2)
uGUI.Board.restart()
Drive.frames(1)
expect.same(banners(), {})

first_clear()
local shown = banners()
expect.same({ level = Drive.board().level, combo = shown.TEXT, title = shown.PrefabLevelUp3 },
  { level = 2, combo = RISEN.TEXT, title = RISEN.PrefabLevelUp3 })
Drive.seconds(1.2)
expect.same(banners(), RISEN)
expect.no_errors()
