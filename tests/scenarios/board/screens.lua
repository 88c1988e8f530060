-- options: --seed 7 --size 1080x2340
-- What the board's scripts add to the game: pausing, the switches, the gems, and leaving.
local MOST_DRAW_CALLS = 25

local function gems_shown() return tonumber(Drive.find("Gems/Count"):GO_GetFontString().text) end

Drive.start_game()

-- The back key pauses, and resumes.
Drive.key("back")
Drive.seconds(1)
assert(not Drive.board().idle)
Drive.click("music")
expect.same({ Venrik.Game_GetMusicEnable(), Venrik.Game_GetSoundEnable() }, { false, true })
assert(Drive.find("music/Body/Off") and not Drive.find("sound/Body/Off"))
Drive.key("back")
Drive.settle()

-- Reaching the goals pays gems, and brings new goals.
local gems = gems_shown()
Drive.reach_goals()
-- The gems are said under the goals, for a moment.
local said = Drive.find("Fit/Frame/GemsWon/TEXT")
local won = said and tonumber(said:GO_GetFontString().text:match("%d+"))
assert(won and won >= 5, said and said:GO_GetFontString().text)
expect.same(said:GO_GetFontString().text, Text.get("text_ui.GemsWon", won))
Drive.seconds(3)
assert(not Drive.find("Fit/Frame/GemsWon/TEXT"), "the note stays")
assert(gems_shown() >= gems + 5 and select(2, next(Drive.board().goals)) > 0)
expect.same(cjson.decode((select(2, LocalSave.GetQuillonSave()))).Gold, gems_shown())

-- The other skin shows the same board, and a full one is cheap to draw.
LevelManager.SwitchSkin()
expect.sound_board()
while math.max(unpack(Drive.board().cells, 7 * 8 + 1)) == 0 do assert(not Drive.play(Drive.worst_move).over) end
Drive.seconds(3)
assert(Drive.draw_calls() <= MOST_DRAW_CALLS, Drive.draw_calls())

-- The game waits for a player who goes home, where the back key asks before it quits.
local cells = Drive.board().cells
Drive.leave_board()
Drive.key("back")
Drive.click("Stay")
Drive.open_board()
expect.same(Drive.settle().cells, cells)
expect.no_errors()
