-- options: --seed 2
-- The day's first present opens its pop-up, and the next goes to the panel. One is claimed, the other runs out.
local BETWEEN_PRESENTS, FORFEIT = 121, 522

local function has_present_brick()
  for _, kind in pairs(Drive.board().types) do
    if kind == "Present" then return true end
  end
end

local function clear_a_present()
  while Drive.board().score <= 100 do Drive.play() end
  assert(not has_present_brick())
  Drive.skip(BETWEEN_PRESENTS)
  while not has_present_brick() do assert(not Drive.play().over) end
  while has_present_brick() do assert(not Drive.play().over) end
end

local function payments()
  local count = 0
  for _, event in ipairs(Drive.events()) do
    if event[1] == "ZAMBRO_ADD_GOLD" or event[1] == "ZAMBRO_BOOST_ITEM_COUNT" then count = count + 1 end
  end
  return count
end

local function panel_x() return (UI.find(uGUI.Board, "Bars/Purse/1P/Present"):GO_GetPosition()) end

Drive.start_game()
clear_a_present()
Drive.await_event("ZAMBRO_PRESENT_POPUP", 3)
Drive.click("Sheet/Close", 3)
Drive.seconds(4)
expect.same(panel_x(), 0)

payments()
Drive.click("Take")
Drive.frames(10)
ScoreManager.SetEarnedPresentBlockFrom()
ScoreManager.PopPresentAdFromPopupToPresentPanel()
Drive.seconds(5)
expect.same(payments(), 1)
expect.same(panel_x(), 192)

clear_a_present()
Drive.seconds(4)
expect.same(panel_x(), 0)
ScoreManager.PresentAdPauseCountDown()
Drive.seconds(25)
expect.same(panel_x(), 0)
ScoreManager.PopPresentAdFromPopupToPresentPanel()
payments()
Drive.sounds()
Drive.seconds(21)
expect.same(Drive.sounds(), { FORFEIT })
expect.same(panel_x(), 192)
ScoreManager.SetEarnedPresentBlockFrom()
Drive.seconds(3)
expect.same(payments(), 0)
expect.no_errors()
