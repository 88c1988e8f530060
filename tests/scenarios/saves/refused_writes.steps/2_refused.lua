-- The disk fills up, then turns read only, then refuses the game outright, while the player goes on: moves, the
-- lobby, gems, a setting, a preference and a purchase. Each file's failure is logged once, whatever the player
-- does, nothing that was saved changes, and the board comes back from the lobby as the player left it.
local REASONS = {
  full = "No space left on device", ["read-only"] = "Read-only file system", denied = "Permission denied",
}
local SAVES = { "GameSave.db", "GameInProgress.gd", "UserPref.gd", "BoosterStatus.gd", "JsonGameConfig.db",
  "preferences.json", "bill/" }

expect.no_errors()
local stored = Drive.data_files()
local kept, left
for _, trouble in ipairs({ "full", "read-only", "denied" }) do
  Drive.fail_writes(trouble)
  local board = Drive.start_game()
  if left then expect.same(board.cells, left) end
  kept = kept or { files = stored, cells = board.cells, gems = Save.gems(), best = LocalSave.GetUserHighScore() }
  for _ = 1, 3 do
    local after = Drive.play()
    expect.differs(after.cells, board.cells)
    board = after
  end
  Drive.leave_board()
  Save.add_gems(5)
  Venrik.Game_SetSoundVolume(0.25)
  Engine.PlayerPrefs.SetString("disk", trouble)
  Drive.native("buy_rst gems_1 order-" .. trouble .. " 1 a receipt")
  Drive.await_event("IAP_RST_OK")
  expect.same(Drive.start_game().cells, board.cells)
  left = Drive.play().cells
  Drive.leave_board()

  local told = {}
  for _, line in ipairs(Drive.logs()) do
    if line.type == "Error" or line.type == "Warning" then expect.contains(line.text, REASONS[trouble]) end
    for _, save in ipairs(SAVES) do
      if line.text:find(save, 1, true) then told[save] = (told[save] or 0) + 1 end
    end
  end
  for _, save in ipairs(SAVES) do expect.same({ save, told[save] }, { save, 1 }) end
  expect.same(Drive.data_files(), stored)
end
Drive.remember(kept)
Drive.kill()
