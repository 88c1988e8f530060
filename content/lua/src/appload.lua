-- The scripts' share of the boot. The host calls Load once.

local FIRST_SCENE = "title"

local function tick()
  if not lua_mb.IsLoaded() then return false end
  Venrik.LoadScene(FIRST_SCENE, false)
  return true
end

function Load()
  Venrik.LoadModule("lua_mb")
  Venrik.LoadModule("lua_config")
  Venrik.PoolManager_LoadData()
  Venrik.AppLoad_SetTicker(tick)
end
