-- Rewarded adverts (`Ads`) and purchases (`Shop`). The app's native part plays the ads and talks to the store; the
-- host hands its answers on as ad statuses and as events, which the backstage passes here through `Ads.start` and
-- `Shop.start`.

local REWARDED = 2 -- the ad kind of a rewarded video
local FREE, LOADING, READY, PLAYING = 0, 1, 2, 3
local RETRY_SECONDS = 30
local NO_ADS = 11006 -- the store id of the end of adverts
local BOOSTERS = { "BlowingBrick", "CleanColor", "WrenchBoard" }

_G.Ads = {}
_G.Shop = {}

-- The rewarded video's status, as the host last reported it or as these functions set it.
local status = FREE
-- The show whose end is awaited: {on_reward =, on_none =}.
local watching
local is_set_up = false

local function set_status(new)
  local was_ready = status == READY
  status = new
  if was_ready ~= (status == READY) then uGUI.SendNGUIEvent("AD_READY_CHANGED") end
end

local function request()
  Venrik.AdMobSetStatus(REWARDED, LOADING)
  set_status(LOADING)
  Venrik.AdMobRequestRewardBasedVideo()
end

-- The host announces a reward at every close until it is cleared, so it is cleared once granted.
local function finish(is_rewarded)
  local ended = watching
  watching = nil
  Venrik.AdMobClearReward()
  request()
  if is_rewarded then
    ended.on_reward()
  elseif ended.on_none then
    ended.on_none()
  end
end

local function on_status(kind, new)
  if kind ~= REWARDED or new == status then return end
  set_status(new)
  if new ~= FREE then return end
  -- A load failed, or the video could not be shown.
  if watching then return finish(false) end
  Timer.after(RETRY_SECONDS, function()
    if status == FREE then request() end
  end)
end

-- Every video's close is announced first, and a reward right after it.
local function on_video_closed()
  local closing = watching
  if not closing then return end
  Timer.after(0, function()
    if watching == closing then finish(false) end
  end)
end

-- Listens through `frame`, which must say `OnEvent = UI.dispatch`, and keeps a rewarded video requested.
function Ads.start(frame)
  UI.on_event(frame, "SCENE_VIDEOMUSIC_VERBOSE", on_video_closed)
  UI.on_event(frame, "ADMOB_REWARD_GET", function()
    if watching then finish(true) end
  end)
  Venrik.AdMobInstall(on_status)
  if is_set_up then return end
  is_set_up = true
  local ids = lua_config.ADS
  Venrik.AdMobReset(ids.app, ids.banner, ids.interstitial, ids.rewarded, ids.test_mode)
  request()
end

-- "AD_READY_CHANGED" follows each change.
function Ads.is_ready() return status == READY and not watching end

-- Whether a video plays, or its reward is still to come.
function Ads.is_showing() return watching ~= nil end

-- Plays a rewarded video, and calls `on_reward()` once it has been watched, or else `on_none()`. False, and
-- nothing happens, while none is ready.
function Ads.show(on_reward, on_none)
  if not Ads.is_ready() then return false end
  watching = { on_reward = on_reward, on_none = on_none }
  Venrik.AdMobClearReward()
  Venrik.AdMobSetStatus(REWARDED, PLAYING)
  set_status(PLAYING)
  Venrik.AdMobShowRewardBasedVideo()
  return true
end

-- Makes the button at `path` show a rewarded video. While none is ready it is dimmed and takes no touch, and the
-- label `o.label`, if any, says so instead of showing the text `o.text_id`. `o.on_start()` follows the start of a
-- show, and `Ads.show` calls `on_reward` and `o.on_none`. A button that its reward takes away keeps its look for
-- `o.leaves_seconds` after it, while it goes. Returns the function that brings the button up to date. One button
-- to a frame, whose module must say `OnEvent = UI.dispatch`.
function Ads.button(frame, path, on_reward, o)
  local button = UI.find(frame, path)
  local body = UI.find(frame, path .. "/Body"):GetComponent("SpriteWidget")
  local label = o.label and UI.find(frame, o.label):GO_GetFontString()
  -- From its tap until its reward or refusal has been handled, the button keeps the look of the offer that the
  -- player took: the video's end shows the game again a moment before its reward comes, and a dimmed button then
  -- would look as if the reward were refused.
  local is_showing = false
  local function refresh()
    local is_ready = Ads.is_ready()
    if is_ready then button:GO_NGUIClickEnable() else button:GO_NGUIClickDisable() end
    local looks_ready = is_ready or is_showing
    body:SetTexture(looks_ready and "button_green" or "button_muted")
    if not label then return end
    label.text = Text.get(looks_ready and o.text_id or "text_ui.NoVideo")
    if looks_ready then label:SetOutline8Green() else label:SetOutline8DarkBlue() end
  end
  local shows = 0
  -- Once its video ends, it says whether another is ready, `seconds` later.
  local function ended(then_call, seconds)
    return function(...)
      if then_call then then_call(...) end
      local show = shows
      local function done()
        if show ~= shows then return end
        is_showing = false
        if Venrik.Check(button) then refresh() end
      end
      if seconds then Timer.after(seconds, done) else done() end
    end
  end
  UI.on_click(frame, path, function()
    shows = shows + 1
    is_showing = Ads.show(ended(on_reward, o.leaves_seconds), ended(o.on_none))
    if is_showing and o.on_start then o.on_start() end
    refresh()
  end)
  UI.on_event(frame, "AD_READY_CHANGED", refresh)
  refresh()
  return refresh
end

-- What the store reported and the scripts granted, but whose journal entry may still be there.
local function granted_ids()
  local data = Save.data()
  data.Granted = type(data.Granted) == "table" and data.Granted or {}
  return data.Granted
end

-- The store's items are the rows of the table store_list, by their `cost`.
local function offer_of(item)
  for _, row in pairs(lua_mb.Get("store_list")) do
    if row.cost == item then return row end
  end
end

-- Gems, and as many of each booster as a pack holds; the end of adverts is kept in the save.
local function grant(offer)
  local data = Save.data()
  if offer.id == NO_ADS then data.NoAds = true end
  for _, booster in ipairs(offer.addItem > 0 and BOOSTERS or {}) do Save.give_boosters(booster, offer.addItem) end
  Save.add_gems(offer.addGold) -- It writes the save, with all of these.
end

-- The record's first field names the item. A purchase that the store reported without keeping it has no id.
local function deliver(id, record)
  local item = record:match("^%S*")
  local offer = offer_of(item)
  if not offer then
    -- The entry stays for a later version that knows the item.
    return Venrik.LogWarning(("The purchase %s of %s gives nothing"):format(id, item))
  end
  local granted = granted_ids()
  if id == "" or not granted[id] then
    if id ~= "" then granted[id] = true end
    grant(offer) -- The save holds the id from now on, so the purchase comes only once.
    Sound.play(Sound.REWARD)
  end
  if id == "" then return end
  Venrik.DeleteBill(id)
  granted[id] = nil
  Save.write()
end

-- During the start-up replay, the ids of the entries that it finds.
local replayed_ids
local is_replayed = false

-- Listens through `frame`, which must say `OnEvent = UI.dispatch`.
function Shop.start(frame)
  UI.on_event(frame, "IAP_RST_OK", deliver)
  UI.on_event(frame, "IAP_RST_RESTORE", function(id, record)
    if replayed_ids then replayed_ids[id] = true end
    deliver(id, record)
  end)
  UI.on_event(frame, "IAP_RST_ERR", function(problem) Venrik.Log("The store refused: " .. problem) end)
end

-- Grants, once in a process, what the store reported but the last process did not grant.
function Shop.replay()
  if is_replayed then return end
  is_replayed = true
  replayed_ids = {}
  Venrik.CheckBill()
  -- An id whose entry is gone was only left behind by an end between its deletion and the save.
  local granted, found = granted_ids(), replayed_ids
  replayed_ids = nil
  local is_changed = false
  for id in pairs(granted) do
    if not found[id] then
      granted[id] = nil
      is_changed = true
    end
  end
  if is_changed then Save.write() end
end

-- The store reports the purchase with "IAP_RST_OK" or, if that is lost, at the next start.
function Shop.buy(item) Venrik.BuyItem(item) end
