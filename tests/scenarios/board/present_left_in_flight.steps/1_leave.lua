-- options: --seed 4
-- The present's video has been watched and its gems fly to the counter as the board is left, and the app goes
-- before they would have landed.

Drive.start_game()
Drive.claim_present_gems()
for _, event in ipairs(Drive.events()) do
  assert(event[1] ~= "ZAMBRO_ADD_GOLD", "the present's gems landed before the board was left")
end
Drive.remember({ gems = Save.gems() })
uGUI.SendNGUIEvent("BOARD_LEAVE") -- Home
Drive.await(function() return not Drive.board() end, 30)
expect.no_errors()
