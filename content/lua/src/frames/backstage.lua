-- The one frame that is always there. It leads from screen to screen, takes the rewards that the host pays, and
-- hears the native part's adverts and purchases.

OnEvent = UI.dispatch

local function show_title(self)
  UI.find(self, "Twilight").GO_active = true
  UI.open("Title")
  Sound.start_music()
end

local function show_lobby(self)
  UI.close("Title")
  UI.find(self, "Twilight").GO_active = false
  UI.open("Lobby")
end

-- The lobby is made afresh on the way back, with the gems and the rank that the game has left.
local function show_board()
  UI.close("Lobby")
  uGUI.DestroyFrame("Lobby")
  UI.open("Board")
end

local function leave_board(self)
  UI.close("Board")
  uGUI.DestroyFrame("Board")
  show_lobby(self)
  Sound.start_music()
end

local function go_back()
  if UI.back() then return end
  if UI.is_open("Board") then return uGUI.Board.pause() end
  UI.popup("Leave")
end

function OnLoad(self)
  UI.on_event(self, "SCENE_ACCOUNT_LOGIN", function()
    Shop.replay()
    Tribes.resume()
    Text.restore_language()
    show_title(self)
  end)
  UI.on_event(self, "TITLE_PLAY", function() show_lobby(self) end)
  UI.on_event(self, "ZAMBRO_STARTGAME", show_board)
  UI.on_event(self, "BOARD_LEAVE", function() leave_board(self) end)
  UI.on_event(self, "ZAMBRO_GAMEQUIT", go_back)
  UI.on_event(self, "ZAMBRO_ADD_GOLD", Save.add_gems)
  UI.on_event(self, "ZAMBRO_BOOST_ITEM_COUNT", Save.set_boosters)
  Ads.start(self)
  Shop.start(self)
  Tribes.start(self)
end
