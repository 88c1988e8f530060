-- options: --seed 7 --size 480x800
-- options: --seed 7 --size 1080x2340
-- The result's rank pops the experience that the game earned over the result, where the player sees it; the
-- floating scores of the next game stay on the board's layer, under any pop-up. The picture goes to
-- $ZAMBRO_SHOTS, if it is set.
local AMOUNT = "Texts/Points/RisingPointText"
local folder = os.getenv("ZAMBRO_SHOTS")

Drive.start_game()
-- Enough for the game to earn experience, then out quickly.
while Drive.board().score < 25 do Drive.play() end
repeat until Drive.play(Drive.worst_move).over
Drive.await_event("ZAMBRO_PUZZLE_REVIVAL")
Drive.click("GiveUp")
Drive.await(function() return UI.is_open("GameOver") end, 10)
local gain = RankManager.GainXPIncreament()
assert(gain > 0, "the game earned nothing")
local amount = Drive.await(Drive.floating_amount, 6)
Drive.seconds(0.3)
local size = Engine.Screen.width .. "x" .. Engine.Screen.height
if folder then Drive.screenshot(folder .. "/rank-gain-" .. size .. ".png") end
expect.same(amount.text, "+" .. gain)
local over = Drive.overlaps(AMOUNT, "/GameOver/")
assert(#over > 0, "the gain is not drawn over the result")
for _, pair in ipairs(over) do assert(pair.one_over, pair.other .. " hides the gain") end

-- The next game's scores float on the board again.
Drive.click("PlayAgain")
Drive.await(function() return Drive.board() and not Drive.board().over end)
Drive.settle()
local function floating_score()
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find(AMOUNT, 1, true) and (widget.text or ""):match("^%d+$") then return widget end
  end
end
local score
repeat
  Drive.slide(Drive.best_move())
  -- A clear's points float for a moment, while the board still moves.
  for _ = 1, 60 do
    score = floating_score()
    if score then break end
    Drive.frames()
  end
  Drive.settle()
until score
expect.same(score.layer, "FrontDecorative")
local points = UI.find(uGUI.Board, "Fit/Texts/Points")
expect.error("no sorting layer Nowhere", function() points:GO_SetNGUISortingLayer("Nowhere") end)
expect.no_errors()
