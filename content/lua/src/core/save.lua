-- The scripts' own share of the progress file: one JSON object, which holds the gems as "Gold", and the boosters.

local FIRST_GEMS = 502 -- a row of the table "define"
local BOOSTER_KEYS = { BlowingBrick = "BlowingItem", CleanColor = "CleanColorItem", WrenchBoard = "WrenchBoardItem" }
local FIRST_BOOSTERS = { BlowingBrick = 2, CleanColor = 1, WrenchBoard = 1 }
local BOOSTER_COUNTERS = {
  BlowingBrick = BoosterManager.BlowingItemCount, CleanColor = BoosterManager.CleanColorItemCount,
  WrenchBoard = BoosterManager.WrenchBoardItemCount,
}

-- Where the host keeps a game that was left before its end; it deletes the file once the game is over.
local GAME_IN_PROGRESS = "cfg/GameInProgress.gd"

_G.Save = {}

local data

function Save.data()
  if not data then
    local is_read, saved = pcall(cjson.decode, (select(2, LocalSave.GetQuillonSave())))
    data = is_read and type(saved) == "table" and saved or {}
    data.Gold = tonumber(data.Gold) or tonumber(lua_mb.Get("define")[FIRST_GEMS].value)
  end
  return data
end

function Save.text() return cjson.encode(Save.data()) end

function Save.write() LocalSave.DoGameSaveToJson(Save.text()) end

function Save.gems() return Save.data().Gold end

-- Whether the next game goes on with one that the player left.
function Save.has_game_waiting() return Venrik.IsFileExists(GAME_IN_PROGRESS) end

-- At every game's start the host copies these counts over its own, so they must follow each change.
function Save.set_boosters(booster, count)
  Save.data()[BOOSTER_KEYS[booster]] = count
  Save.write()
end

-- The stock of a booster, by its name in `BOOSTER_KEYS`. Until the host first reports a count, it is the host's
-- first stock.
function Save.boosters(booster)
  return tonumber(Save.data()[BOOSTER_KEYS[booster]]) or FIRST_BOOSTERS[booster]
end

-- Gives boosters of that name, to be written with the next change. The host takes the new count at once while it
-- keeps a stock.
function Save.give_boosters(booster, count)
  local total = Save.boosters(booster) + count
  Save.data()[BOOSTER_KEYS[booster]] = total
  BOOSTER_COUNTERS[booster](total)
end

function Save.add_boosters(booster, count)
  Save.give_boosters(booster, count)
  Save.write()
  uGUI.SendNGUIEvent("ZAMBRO_FLUSH_GOLD")
end

-- Stores gems without telling the counters, for a gift whose gems are still on their way to them.
function Save.store_gems(count)
  Save.data().Gold = Save.gems() + count
  Save.write()
end

-- Whatever shows the gems listens for "ZAMBRO_FLUSH_GOLD".
function Save.add_gems(count)
  Save.store_gems(count)
  uGUI.SendNGUIEvent("ZAMBRO_FLUSH_GOLD")
end
