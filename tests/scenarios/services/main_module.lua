-- The main module has all of its functions, and no other.
local published = {
  modules = { "LoadModule", "AddonLoadRetry", "AddonLoadCallback", "PCallLuaFile", "PCall", "Check", "LoadXCode" },
  files = {
    "IsDir", "IsFileExists", "VerifyFileDir", "VerifyDir", "SaveDataText", "LoadDataText", "SaveEncryptDataText",
    "LoadEncryptDataText", "DeleteFile", "DeleteFileByType", "GetPwdMD5", "StringCompress", "StringUncompress",
    "Game_EncryptString",
  },
  locale = { "LoadLangFile", "MakeLangAssetUri", "GetLang", "IsCN", "IsJP" },
  device = { "GetDeviceID", "GetIMEI", "IsIOS", "OpenUrl", "OpenGDPR", "Game_iOSSaveImg2Photo" },
  social = { "FBLogin", "MyShare" },
  time = { "GetTickCount", "GetUpdateTickCount", "GetPerfTick" },
  scenes = {
    "LoadScene", "SceneLoad_GetProgress", "SceneLoad_IsLoading", "SceneLoad_Preload", "CameraFade_StartAlphaFade",
    "AppLoad_PostRequest", "AppLoad_WaitRequest", "AppLoad_SetTicker", "AppLoad_SetStarted", "AppLoad_GetInstance",
    "PoolManager_LoadData",
  },
  timers = { "_Internal_CreateTimer", "_Internal_GetTimerQueue", "_Internal_InsertEvent", "FlushGold" },
  purchases = { "BuyItem", "Restore", "DeleteBill", "CheckBill" },
  assets = { "LoadAsset", "UnloadAsset", "CacheAsset" },
  logging = { "Log", "LogNote", "LogWarning", "LogError", "LogPerf" },
  gm_link = { "GMReconnect", "GMLoad", "SetGMConfig", "GetGMConfig", "GetGMConnected", "StrIsIP" },
  ads = {
    "AdMobInstall", "AdMobReset", "AdMobRequestRewardBasedVideo", "AdMobRequestInterstitial", "AdMobRequestBanner",
    "AdMobCloseBanner", "AdMobShowRewardBasedVideo", "AdMobShowInterstitial", "AdMobShowBanner", "AdMobSetStatus",
    "AdMobClearReward", "AdMobGetInstance", "AdMobStatic",
  },
  http = { "NetWWWRequest", "NetStopWWWRequest", "NetGetPing" },
  sounds = {
    "Game_PlaySound", "Game_StopSound", "Game_PlayMusic", "Game_StopMusic", "Game_SetMuteMusic", "Game_IsSoundPlaying",
    "Game_SetSoundEnable", "Game_SetMusicEnable", "Game_GetSoundEnable", "Game_GetMusicEnable",
    "Game_GetMusicVolume", "Game_GetSoundVolume", "Game_SetMusicVolume", "Game_SetSoundVolume",
  },
  analytics = { "Firebase_LogEvent", "FirebaseEventLevelUp" },
  memory = { "LuaGcSet" },
}

local expected, count = {}, 0
for _, names in pairs(published) do
  for _, name in ipairs(names) do
    expected[name] = "host function"
    count = count + 1
  end
end
expect.same(count, 103)
-- Other modules hang their own tables here.
expected.CONST, expected.MB = "table", "table"

local actual = {}
for name, member in pairs(Venrik) do
  local isHost = type(member) == "function" and debug.getinfo(member, "S").what == "C"
  actual[name] = isHost and "host function" or type(member)
end
expect.same(actual, expected)
expect.same(getmetatable(Venrik), nil)

-- A number, so only a comparison with 0 tells the answer.
expect.same({ Venrik.IsIOS(), type(Venrik.IsIOS()) }, { 0, "number" })
