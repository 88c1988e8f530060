-- A tap on a locked booster wobbles it and says when it opens, for a moment; then the booster, its lock and its
-- badge stand where they stood, and nothing moves them. An open one takes its touches itself. A new player has
-- rank 1, which opens only the electric booster.
Drive.start_game()
expect.same(RankManager.GetCurrentRank(), 1)
local function part(path) return uGUI.Board.gameObject:GO_Find("Bars/Boosters/" .. path) end
local note = uGUI.Board.gameObject:GO_Find("Fit/Frame/LockNote")
expect.same(note.GO_active, false)
expect.same(part("ElectricBooster/GraySprite").GO_active, false)

for name, rank in pairs({ CleanColorBooster = 2, WrenchBooster = 3 }) do
  local cells = Drive.board().cells
  expect.shakes_back("Bars/Boosters/" .. name, function()
    Drive.click("Bars/Boosters/" .. name)
    Drive.frames(2)
    expect.same(note.GO_active, true)
    expect.same(note:GO_Find("TEXT"):GO_GetFontString().text, Text.get("text_ui.BoosterLocked", rank))
  end)
  expect.same(note.GO_active, false)
  expect.same(Drive.is_tweening(part(name .. "/PlusSignCounter")), false)
  Drive.settle()
  expect.same(Drive.board().cells, cells)
end

-- Once the rank is there, the booster is used as any other.
Drive.set_rank(3)
BoosterManager.TestForPrepare()
Drive.frames(2)
expect.same(part("WrenchBooster/GraySprite").GO_active, false)
Drive.click("Bars/Boosters/WrenchBooster")
Drive.settle()
expect.same(note.GO_active, false)
expect.no_errors()
