-- Each run starts with one file of the data folder cut, with a bit flipped, or holding another file's bytes. The
-- game starts, logs an error that names that file, and keeps all that the other files hold: the progress, the
-- unfinished game, the settings, the preferences and the purchase. Then the next row is damaged.
local DATA = Venrik.CONST.dataPath
local KEPT = DATA .. "../work/kept/"
local PURCHASE = "bill/order-7"
-- Each file, and the file whose bytes stand in for it: JSON for JSON.
local FILES = {
  { "cfg/GameSave.db", "cfg/JsonGameConfig.db" }, { "cfg/GameSaveTmp.db", "preferences.json" },
  { "cfg/UserPref.gd", "cfg/BoosterStatus.gd" }, { "cfg/GameInProgress.gd", "cfg/UserPref.gd" },
  { "cfg/BoosterStatus.gd", "cfg/GameInProgress.gd" }, { "cfg/JsonGameConfig.db", "preferences.json" },
  { "preferences.json", "cfg/JsonGameConfig.db" }, { PURCHASE, "cfg/GameSave.db" },
}

local function read(path)
  local file = assert(io.open(path, "rb"))
  local bytes = file:read("*a")
  file:close()
  return bytes
end

local function write(path, bytes)
  local file = assert(io.open(path, "wb"))
  file:write(bytes)
  file:close()
end

local DAMAGES = {
  cut = function(bytes) return bytes:sub(1, math.floor(#bytes / 2)) end,
  flip = function(bytes)
    local at = math.floor(#bytes / 2) + 1
    local byte = bytes:byte(at)
    return bytes:sub(1, at - 1) .. string.char(byte >= 128 and byte - 128 or byte + 128) .. bytes:sub(at + 1)
  end,
  foreign = function(_, other) return read(KEPT .. other) end,
}
-- The preferences carry no digest, so another JSON object in their place reads as preferences: that costs them
-- their own values, and nothing can tell.
local UNTOLD = { ["preferences.json foreign"] = true }
local ROWS = {}
for _, file in ipairs(FILES) do
  for _, damage in ipairs({ "cut", "flip", "foreign" }) do
    ROWS[#ROWS + 1] = { name = file[1], other = file[2], damage = damage, untold = UNTOLD[file[1] .. " " .. damage] }
  end
end

local memory = Drive.recall()
local row = ROWS[memory.row]
local damaged = row and row.name
local lines = Drive.logs()

local board = Drive.start_game()
if damaged ~= "cfg/GameInProgress.gd" then expect.same(board.cells, memory.cells) end
Drive.leave_board()
expect.same(LocalSave.GetUserHighScore(), memory.best)
if not row then
  -- The purchase is granted at start, and its entry goes.
  memory.granted = Save.gems() - memory.gems
  assert(memory.granted > 0, "the purchase gave nothing")
end
expect.same(Save.gems(), memory.gems + (damaged == PURCHASE and 0 or memory.granted))
if damaged ~= "cfg/JsonGameConfig.db" then expect.same(Venrik.Game_GetSoundVolume(), 0.5) end
if damaged ~= "preferences.json" then expect.same(Engine.PlayerPrefs.GetString("disk"), "sound") end
if row and not row.untold then
  local told = false
  for _, line in ipairs(lines) do
    told = told or ((line.type == "Error" or line.type == "Warning") and line.text:find(damaged, 1, true) ~= nil)
  end
  assert(told, ("a %s of %s went untold"):format(row.damage, damaged))
end

-- The next row starts from the files as they were, with its own file damaged.
memory.row = memory.row + 1
local next_row = ROWS[memory.row]
if not next_row then return end
Drive.restore_files()
write(DATA .. next_row.name, DAMAGES[next_row.damage](read(KEPT .. next_row.name), next_row.other))
Drive.remember(memory)
Drive.run_again()
