-- The scripts' share of the boot. The host calls Load once.

local FIRST_SCENE = "title"

local function tick()
  Venrik.LoadScene(FIRST_SCENE, false)
  return true
end

function Load()
  Venrik.PoolManager_LoadData()
  Venrik.AppLoad_SetTicker(tick)
end
