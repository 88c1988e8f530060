-- options: --seed 7
-- A lost game goes on after a rewarded video that is watched to its end, and only then.
local function revive_text() return Drive.find("Revive/Body/Text"):GO_GetFontString().text end

Drive.start_game()
repeat until Drive.play(Drive.worst_move).over
local lost = Drive.await_event("ZAMBRO_PUZZLE_REVIVAL")

-- The unmet goals' pictures, which are drawn apart from the pop-up's widgets, come once its body has faded in.
local function body_alpha()
  local paper = Drive.widget("Revival/Sheet/Paper")
  return paper and paper.alpha or 0
end
local function await_goals_over_whole_body()
  Drive.await(function()
    local shown = Drive.find("GoalSprite", "Revival") ~= nil
    assert(not shown or body_alpha() == 1, "the goals show over a body drawn at " .. body_alpha())
    return shown
  end, 1)
end
await_goals_over_whole_body()
Drive.seconds(1)
-- Opened again as it opens, the offer shows them once its latest opening has drawn its body whole.
UI.popup("Revival", lost)
Drive.frames(3)
UI.popup("Revival", lost)
await_goals_over_whole_body()
Drive.seconds(1)

-- Until a video has come, the button says so and takes no touch. A failed load is tried again later.
expect.same(revive_text(), "No video yet")
assert(not Drive.aim("Revive"))
Drive.native_calls()
Drive.native("admob_reward onRewardedVideoAdFailedToLoad 3")
Drive.seconds(31)
Drive.load_ad()
expect.same(revive_text(), "Revive")

-- While the video plays, the button still says what it is for. A video closed early leaves the game lost, and the
-- offer open.
Drive.click("Revive")
expect.same(revive_text(), "Revive")
Drive.watch_ad(false)
Drive.seconds(1)
assert(Drive.board().over and UI.is_open("Revival"))
expect.same(revive_text(), "No video yet")

Drive.load_ad()
Drive.click("Revive")
Drive.watch_ad(true)
Drive.await(function() return not Drive.board().over end, 60)
-- The score is kept. The rows that refill the board may clear some more, so it can only have grown.
local kept = Drive.settle().score
expect.same(kept >= tonumber((lost:gsub(",", ""))), true)
-- The crashed bricks' records went with them, so that the game saved from here holds none.
expect.sound_board()
assert(not UI.is_open("Revival"))

-- The reward was taken, so a later close announces none.
Drive.events()
Drive.native("admob_reward onRewardedVideoAdClosed")
expect.same(Drive.events(), { { "SCENE_VIDEOMUSIC_VERBOSE" } })
expect.no_errors()
