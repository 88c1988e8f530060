-- The stock outlives the process, and two requests in one frame spend the last booster once.
Drive.start_game()
Drive.frames(2) -- The game was saved in the middle of the blast, and settles first.
Drive.settle()
expect.same(BoosterManager.ClickToUseSmasher(), -2)
expect.same(BoosterManager.ClickToCleanColors(), -2)

Drive.events()
expect.same({ BoosterManager.ClickToUseElectric(), BoosterManager.ClickToUseElectric() }, { 0, 0 })
Drive.seconds(10)
local heard = {}
for _, event in ipairs(Drive.events()) do
  if event[1] == "ZAMBRO_BRICK_CRASHING" or event[1] == "ZAMBRO_BOOST_ITEM_COUNT" then table.insert(heard, event) end
end
expect.same(heard, { { "ZAMBRO_BRICK_CRASHING", 3400 }, { "ZAMBRO_BOOST_ITEM_COUNT", "BlowingBrick", 0 } })
expect.sound_board()
expect.no_errors()
