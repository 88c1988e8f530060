-- Plays a game and takes the README's pictures. Run it from the repository's root; see docs/screens.md.

local function take(name) Drive.screenshot("docs/screenshots/" .. name .. ".png") end

local function height()
  local cells = Drive.board().cells
  for index = #cells, 1, -1 do
    if cells[index] > 0 then return math.ceil(index / 8) end
  end
end

local function go_to(page)
  Drive.go_to_page(page)
  Drive.seconds(0.5)
end

Drive.seconds(2)
take("title")

-- A video is ready, as it is for most players, so its buttons show as they usually do.
Drive.load_ad()
Drive.open_lobby()
Drive.seconds(1)
take("lobby")
go_to(0)
take("shop")
go_to(1)

Drive.start_game()
while height() < 6 do Drive.play(Drive.worst_move) end
Drive.seconds(3)
take("board")

local banner = Drive.board().banner
while Drive.board().banner == banner do
  Drive.slide(Drive.best_move())
  Drive.await(function() return Drive.board().idle or Drive.board().banner ~= banner end, 30)
end
Drive.seconds(0.3)
take("combo")

Drive.settle()
for _ = 1, 20 do
  if not Drive.board().over then Drive.play() end
end
while not Drive.board().over do Drive.play(Drive.worst_move) end
Drive.click("GiveUp", 10)
Drive.await_event("ZAMBRO_GOTO_GAMEOVER")
-- Once the rank has taken the experience in, and its gain has floated away.
Drive.await(Drive.floating_amount, 6)
Drive.await(function() return not Drive.floating_amount() end, 2)
take("result")

-- Home again, the bricks of that game put up two of the island's buildings.
Drive.click("Sheet/Home")
Drive.open_lobby()
go_to(2)
for _, row in ipairs({ 2, 3 }) do
  Drive.open_building_list()
  Drive.build(row)
  Drive.seconds(1)
end
take("tribe")
