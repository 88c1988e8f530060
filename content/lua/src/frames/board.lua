-- The game's screen. The host plays the game; this starts it, and answers what it announces.

local TIP_SECONDS = 2.8
local NEW_GOALS_SECONDS = 1.5
local POPUPS = { "Pause", "Revival", "GameOver", "Present" }
local BOOSTER_USES = {
  ElectricBooster = BoosterManager.ClickToUseElectric,
  CleanColorBooster = BoosterManager.ClickToCleanColors,
  WrenchBooster = BoosterManager.ClickToUseSmasher,
}
local ACCEPTED = 0
-- The rank at which each booster opens, as the result screen announces it (text_ui.Skill2, text_ui.Skill3).
local UNLOCK_RANKS = { ElectricBooster = 1, CleanColorBooster = 2, WrenchBooster = 3 }
local LOCK_NOTE_SECONDS = 2.5
local BOOSTERS = "Bars/Boosters/"
-- It stands over the board's lowest row, within the board's frame; while the tutorial shows, above its tip.
local LOCK_NOTE = "Fit/Frame/LockNote"
local LOCK_NOTE_IN_TUTORIAL = "Fit/Frame/LockNoteInTutorial"
local GEMS_NOTE = "Fit/Frame/GemsWon"
-- The floating amounts, which the result's rank uses too.
local POINTS = "Fit/Texts/Points"
local GEMS_NOTE_SECONDS = 3

OnEvent = UI.dispatch

-- Calls `action` later, unless the game has ended by then.
local function later(self, seconds, action)
  local game = self.game
  Timer.after(seconds, function()
    if self.game == game and Venrik.Check(self.gameObject) then action() end
  end)
end

local function forget_game(self)
  self.game = {}
  self.busy_until = 0
  for _, name in ipairs(POPUPS) do UI.close(name) end
  -- The tutorial's hand is the curtains' child, which a new game does not clear away.
  local curtains = self.u_curtains
  for index = curtains.GO_childCount - 1, 0, -1 do
    if curtains:GO_GetChild(index).tag == "VirtualTutorial" then curtains:GO_DestroyChild(index) end
  end
  curtains.GO_active = false
  -- Only the result lifts the floating amounts over the pop-ups.
  UI.find(self, POINTS):GO_SetNGUISortingLayer(nil)
  -- A booster that a tap on it had wobbled stands still again.
  for name in pairs(BOOSTER_USES) do UI.find(self, BOOSTERS .. name):GO_TweenNGUIKill(true) end
end

local function begin_game(self)
  forget_game(self)
  Sound.start_music()
end

local function show_tip(self, text_id, is_pointing)
  self.u_curtains.GO_active = true
  self.u_pointer.GO_active = is_pointing
  self.u_tip.text = Text.get(text_id)
end

local function wire_tutorial(self)
  UI.on_event(self, "ZAMBRO_START_TUTORIAL", function()
    begin_game(self)
    show_tip(self, "text_ui.TipSlide", false)
    Venrik.Log("The tutorial has begun")
    TutorialManager.ShowCurtain(self.u_curtains)
  end)
  UI.on_event(self, "TUTORIAL_CURTAIN_COMPLETE", function()
    Venrik.Log("The tutorial was solved")
    TutorialManager.CacheTutorial()
    show_tip(self, "text_ui.TipRise", true)
    TutorialManager.SetCurtainVirtualBrick(self.u_curtains, self.u_pointer)
    later(self, TIP_SECONDS, function() self.u_curtains.GO_active = false end)
  end)
end

-- Shows a note at `path` with `text` for `seconds`; shown again meanwhile, it stays for the whole time again.
local function show_note(self, path, text, seconds)
  local note = UI.find(self, path)
  note:GO_Find("TEXT"):GO_GetFontString().text = text
  note.GO_active = true
  note:GO_TweenNGUIPopScale(1.1)
  local shown = {}
  self.notes_shown = self.notes_shown or {}
  self.notes_shown[path] = shown
  Timer.after(seconds, function()
    if self.notes_shown[path] == shown and Venrik.Check(note) then note.GO_active = false end
  end)
end

local function reward_goals(self)
  local row = lua_mb.Get("collect_list")[LevelManager.GetCollectIdForGoal()]
  if not row or self.game.is_rewarded then return end
  self.game.is_rewarded = true
  Sound.play(Sound.REWARD)
  Save.add_gems(row.BonusGem)
  self.u_gems.gameObject:GO_TweenNGUIPopScale(1.5)
  -- The counter says how much it grew by, under it.
  show_note(self, GEMS_NOTE, Text.get("text_ui.GemsWon", row.BonusGem), GEMS_NOTE_SECONDS)
  later(self, NEW_GOALS_SECONDS, function()
    self.game.is_rewarded = false
    LevelManager.ResetCollectGoal()
  end)
end

-- A lost game runs to its end even while it is paused.
local function announce(popup, ...)
  UI.close("Pause")
  UI.popup(popup, ...)
end

local function wire_game(self)
  UI.on_event(self, "ZAMBRO_PUZZLE_READY", function(is_resumed)
    begin_game(self)
    if not is_resumed then LevelManager.ShowGameStartFirstText() end
  end)
  UI.on_event(self, "ZAMBRO_GAME_LEVEL_UP", function()
    Sound.play(Sound.LEVEL_UP)
    self.u_level:GO_TweenNGUIPopScale()
  end)
  UI.on_event(self, "ZAMBRO_GOAL_COMPLETE", function() reward_goals(self) end)
  UI.on_event(self, "ZAMBRO_BRICK_CRASHING", function(milliseconds)
    self.busy_until = Engine.Time.time + milliseconds / 1000
  end)
  UI.on_event(self, "ZAMBRO_PUZZLE_REVIVAL", function(score) announce("Revival", score) end)
  -- The game-over note is leaving, and the screen must be clear for what follows.
  UI.on_event(self, "ZAMBRO_SHOW_AD_INTERS", function() UI.close("Pause") end)
  -- The result's rank pops its gain on the board's floating amounts, which must show over the result then.
  UI.on_event(self, "ZAMBRO_GOTO_GAMEOVER", function(message, best)
    UI.find(self, POINTS):GO_SetNGUISortingLayer("Dialog")
    announce("GameOver", message, best)
  end)
end

-- A tap on a locked booster wobbles it once, back to where it stands, and says when it opens: at a rank, or once
-- the tutorial is over.
local function tell_locked(self, name)
  local rank = UNLOCK_RANKS[name]
  local text = RankManager.GetCurrentRank() < rank and Text.get("text_ui.BoosterLocked", rank)
    or Text.get("text_ui.BoosterAfterTutorial")
  -- Clear of the tutorial's rows and hand, which lie over the board's lowest rows.
  local x, y = unpack(self.lock_note_at)
  if self.u_curtains.GO_active then x, y = UI.find(self, LOCK_NOTE_IN_TUTORIAL):GO_GetPosition() end
  UI.find(self, LOCK_NOTE):GO_SetPosition(x, y)
  show_note(self, LOCK_NOTE, text, LOCK_NOTE_SECONDS)
  UI.find(self, BOOSTERS .. name):GO_TweenNGUIShakeSwing()
end

local function wire_rewards(self)
  for name, use in pairs(BOOSTER_USES) do
    local path = BOOSTERS .. name
    UI.on_click(self, path, function()
      if use() ~= ACCEPTED then UI.find(self, path .. "/PlusSignCounter"):GO_TweenNGUIPopScale(1.5) end
    end)
    UI.on_click(self, path .. "/GraySprite", function() tell_locked(self, name) end)
  end

  -- Once its video has been watched.
  function self.claim_present()
    if not Venrik.Check(self.gameObject) then return end
    ScoreManager.TrackVideoWatchForPresent()
    ScoreManager.SetEarnedPresentBlockFrom()
  end

  -- The panel's time stands still while the video plays. Once it pays, it slides away in a fifth of a second.
  Ads.button(self, "Bars/Purse/1P/Present/Take", self.claim_present, {
    leaves_seconds = 0.25,
    on_start = ScoreManager.PresentAdPauseCountDown,
    on_none = function()
      if Venrik.Check(self.gameObject) then ScoreManager.PopPresentAdFromPopupToPresentPanel() end
    end,
  })
  UI.on_event(self, "ZAMBRO_PRESENT_POPUP", function() UI.popup("Present") end)
end

function OnLoad(self)
  self.lock_note_at = { UI.find(self, LOCK_NOTE):GO_GetPosition() }
  local function show_gems() self.u_gems.text = Text.number(Save.gems()) end

  -- Resumes the saved game, if there is one.
  function self.on_open()
    forget_game(self)
    show_gems()
    LocalSave.ClickToGameStart(Save.text())
    LevelManager.WriteGameStartCount()
    LevelManager.LoadLevel()
  end

  function self.restart()
    LocalSave.ClearGameInProgress()
    self.on_open()
  end

  function self.pause() UI.popup("Pause") end

  -- True during a show of the whole board, such as its crash.
  function self.is_busy() return Engine.Time.time < self.busy_until end

  function self.on_close()
    forget_game(self)
    LevelManager.StopSuggester()
    LevelManager.CacheSkin()
    Save.write()
  end

  UI.on_click(self, "Bars/TopLeft/Pause", self.pause)
  UI.on_event(self, "ZAMBRO_FLUSH_GOLD", show_gems)
  wire_game(self)
  wire_tutorial(self)
  wire_rewards(self)
end
