std = "lua51"
max_line_length = 120
unused_args = false

-- What the host gives to scripts.
read_globals = {
  "Engine", "Venrik", "lua_mb", "lua_config", "GameResident", "LocalSave", "HTTPRequest",
  "uGUI", "LuaCSFrame", "FontString", "Slider", "TextureGraphic", "InputField", "CheckButton",
  "NGUILazyTexture", "NGUIHttpTexture", "NGUIPopup",
  "DragDropItem", "ScrollEndless", "ScrollObjects", "ScrollSurface", "ScrollView",
  "BoosterManager", "LevelManager", "RankManager", "ScoreManager", "TutorialManager",
  "LuckySpinPopup", "MainMediator", "PlumoStore",
  "TribeBuildListUICtrl", "TribeBuildUICtrl", "TribeManager", "TribeStageUICtrl",
  string = { other_fields = true },
}

-- What the sample's own scripts share.
globals = { "_PreloadMB", "cjson", "Ads", "LobbyPages", "Save", "Shop", "Sound", "Text", "Timer", "Tribes", "UI" }

-- A module's globals are its members, which the host and other modules call.
files["**/content/lua/**"] = { allow_defined_top = true, ignore = { "131" } }

files["**/*.pack.lua"] = { read_globals = { "pack" } }
files["**/content/helpers/**"] = { read_globals = { "pack" } }

files["tests/scenarios/**"] = { read_globals = { "Drive", "expect" } }
files["docs/screenshots/**"] = { read_globals = { "Drive", "expect" } }
files["tests/support/scenario/**"] = { globals = { "Drive", "expect" } }
files["bench/**"] = { read_globals = { "Bench", "Drive", "expect" } }

-- The update script sees the host only through m6aux, and defines the functions that the host calls.
files["**/content/update/**"] = {
  read_globals = { "m6aux" },
  globals = { "failures", "onDownloadFinished", "onProgress", "onDialogButtonClick" },
}
