-- options: --seed 4
-- The present's video has been watched and its gems fly to the counter as the board is left, and the app goes
-- before they would have landed.
local BETWEEN_PRESENTS = 121

Drive.start_game()
Drive.load_ad()
while Drive.board().score <= 100 do Drive.play() end
Drive.skip(BETWEEN_PRESENTS)
expect.same(Drive.clear_present().present, "gems")
Drive.await_event("ZAMBRO_PRESENT_POPUP", 3)
Drive.seconds(1)
Drive.click("Claim")
Drive.watch_ad(true)
for _, event in ipairs(Drive.events()) do
  assert(event[1] ~= "ZAMBRO_ADD_GOLD", "the present's gems landed before the board was left")
end
Drive.remember({ gems = Save.gems() })
uGUI.SendNGUIEvent("BOARD_LEAVE") -- Home
Drive.await(function() return not Drive.board() end, 30)
expect.no_errors()
