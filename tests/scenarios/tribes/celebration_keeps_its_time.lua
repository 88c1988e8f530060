-- An island's celebration keeps its own time. A game started while it still plays takes back only the board's
-- own effects as it begins, and the celebration goes back to its pool once its time is up, over the board.
local CELEBRATION_SECONDS = 30

local function celebrates() return Drive.find("PS_SANJIAO") ~= nil end

Drive.finish_island(110)
local began = Engine.Time.time
Drive.frames(1)
assert(celebrates(), "the island's completion does not celebrate")

Drive.go_to_page(1)
Drive.open_board()
Drive.frames(2)
expect.same(celebrates(), true)

local time_left = began + CELEBRATION_SECONDS - Engine.Time.time
Drive.seconds(time_left - 1)
expect.same(celebrates(), true)
Drive.await(function() return not celebrates() end, 2)

expect.no_errors()
