-- One save of every kind, in turn, with the power cut before its first file operation, then before its second,
-- and so on, until it is done. After each cut the game starts again: no scratch file is left, each save holds
-- its old state or its new one, and no save lands unless every save before it did.
local PURCHASE = "gems_1 order-9 1 a receipt"
local memory = Drive.recall()

-- Each save, and whether it has landed.
local SAVES = {
  { "the gems", function() Save.add_gems(5) end, function() return Save.gems() > memory.gems end },
  {
    "a preference record", function() TutorialManager.WriteTribeIsPlayed(true) end,
    function() return TutorialManager.GetTribeIsPlayed() end,
  },
  {
    "the settings", function() Venrik.Game_SetSoundVolume(0.25) end,
    function() return Venrik.Game_GetSoundVolume() == 0.25 end,
  },
  {
    "a stored preference", function() Engine.PlayerPrefs.SetString("disk", "cut") end,
    function() return Engine.PlayerPrefs.GetString("disk") == "cut" end,
  },
  -- The shop grants it as the game starts, and removes its entry.
  {
    "a purchase", function() Drive.journal(PURCHASE) end,
    function() return Save.gems() > memory.gems + 5 end,
  },
  {
    "the end of the unfinished game", function() LocalSave.ClearGameInProgress() end,
    function() return not LocalSave.TestGameInProgress() end,
  },
}

if memory.checking then
  expect.same(Drive.scratch_files(), {})
  Drive.open_lobby()
  local first_missing
  for _, save in ipairs(SAVES) do
    if save[3]() then
      local missing = tostring(first_missing)
      assert(not first_missing, ("after cut %d, %s landed before %s"):format(memory.cut, save[1], missing))
    else
      first_missing = first_missing or save[1]
    end
  end
  local gems = Save.gems()
  assert(gems == memory.gems or gems >= memory.gems + 5, ("after cut %d the gems are %d"):format(memory.cut, gems))
  if memory.done then
    assert(not first_missing, "a whole save lost " .. tostring(first_missing))
    return
  end
  -- The next cut starts from the old files.
  Drive.restore_files()
  memory.checking = false
  Drive.remember(memory)
  Drive.run_again()
end

memory.cut = memory.cut + 1
memory.checking = true
Drive.remember(memory)
Drive.kill_at(memory.cut)
for _, save in ipairs(SAVES) do save[2]() end
-- Every operation passed: the saves are whole.
Drive.kill_at(0)
memory.done = true
Drive.remember(memory)
Drive.run_again()
