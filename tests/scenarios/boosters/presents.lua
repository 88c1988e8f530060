-- options: --seed 2
-- The day's first present opens its pop-up, and the next ones go to the panel. A rewarded video pays for one
-- that is claimed, and one that is not claimed runs out.
local BETWEEN_PRESENTS, FORFEIT = 121, 522

local function clear_a_present()
  while Drive.board().score <= 100 do Drive.play() end
  Drive.skip(BETWEEN_PRESENTS)
  Drive.clear_present()
end

local function payments()
  return Drive.count(Drive.events(), function(event)
    return event[1] == "ZAMBRO_ADD_GOLD" or event[1] == "ZAMBRO_BOOST_ITEM_COUNT"
  end)
end

local function panel_x() return (UI.find(uGUI.Board, "Bars/Purse/1P/Present"):GO_GetPosition()) end

Drive.start_game()
Drive.load_ad()

-- In the pop-up: a video closed early pays nothing, and one watched to its end pays.
clear_a_present()
Drive.await_event("ZAMBRO_PRESENT_POPUP", 3)
Drive.seconds(1)
payments()
Drive.click("Claim")
Drive.watch_ad(false)
Drive.seconds(1)
assert(UI.is_open("Present") and not Drive.aim("Claim"))
expect.same(payments(), 0)
Drive.load_ad()
Drive.click("Claim")
Drive.watch_ad(true)
Drive.seconds(5)
expect.same(payments(), 1)
assert(not UI.is_open("Present"))
expect.same(panel_x(), 192)

-- On the panel: its time stands still during a video, and a second claim pays nothing more.
clear_a_present()
Drive.seconds(4)
expect.same(panel_x(), 0)
Drive.load_ad()
Drive.click("Take")
Drive.seconds(25)
Drive.watch_ad(false)
Drive.seconds(1)
expect.same({ panel_x(), payments() }, { 0, 0 })
Drive.load_ad()
Drive.click("Take")
Drive.watch_ad(true)
Drive.frames(10)
ScoreManager.SetEarnedPresentBlockFrom()
ScoreManager.PopPresentAdFromPopupToPresentPanel()
Drive.seconds(5)
expect.same(payments(), 1)
expect.same(panel_x(), 192)

Drive.click("Pause")
Drive.click("Restart")
Drive.settle()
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
