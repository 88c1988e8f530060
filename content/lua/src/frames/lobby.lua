-- The lobby: the pager of the shop, the stage and the tribe map. The host switches the pages and posts what their
-- buttons ask for; this fills in the pages and answers.

local PAGES, STAGE, SHOP, TRIBE = 3, 1, 0, 2

-- The views by page, which the slots fill in.
_G.LobbyPages = _G.LobbyPages or {}
local DAILY_GIFT, AD_GEMS = 503, 504 -- rows of the table "define"
local SECONDS_A_DAY = 24 * 60 * 60
local BOOSTERS = { Blowing = "BlowingBrick", Ghost = "CleanColor", Wrench = "WrenchBoard" }
local BOOSTER_IDS = { [21001] = "BlowingBrick", [21002] = "CleanColor", [21003] = "WrenchBoard" }
local GOLD = 1 -- the currency flight's kind

OnEvent = UI.dispatch

local function define(id) return tonumber(lua_mb.Get("define")[id].value) end

local function view(page)
  local found = LobbyPages[page]
  return found and Venrik.Check(found) and found or nil
end

local function label(page, path)
  local found = view(page)
  local object = found and found:GO_Find(path)
  return object and object:GO_GetFontString()
end

local function set_text(page, path, text)
  local found = label(page, path)
  if found then found.text = text end
end

local function show_stock()
  for page = SHOP, STAGE do set_text(page, "DrawControl/TopRight/BUTTON/TEXT", Text.number(Save.gems())) end
  for name, booster in pairs(BOOSTERS) do
    set_text(SHOP, "DrawControl/TopRight/" .. name .. "/TEXT", tostring(Save.boosters(booster)))
  end
end

-- The island that the map shows: the first of tribe_list, until the player chooses another.
local function show_tribe()
  local tribe = Save.data().Tribe
  if not tribe then
    for id in pairs(lua_mb.Get("tribe_list")) do tribe = math.min(tribe or id, id) end
  end
  MainMediator.ClickToTribePage(tribe)
  local found = view(TRIBE)
  local map = found and found:GO_Find("Map/View/Island/Image")
  if map then map:GO_GetNGUILazyTexture():SetTexture(("addons/textures/tribes/%d-map"):format(tribe)) end
end

-- A gift flies from the button to the gem counter of the stage page, and is granted when it lands.
local function fly_gems(from, count)
  local counter = MainMediator.GetGoldItem()
  local start, finish = from.GO_worldPoint, counter and counter.GO_worldPoint or from.GO_worldPoint
  Sound.play(Sound.REWARD)
  PlumoStore.CoinFlyingMove(GOLD, math.min(count, 8), start, finish, function() Save.add_gems(count) end)
end

local function today() return math.floor(os.time() / SECONDS_A_DAY) end

-- The daily gift, once a day.
local function take_bonus()
  local data = Save.data()
  local button = MainMediator.GetBonusAdItem()
  if data.BonusDay == today() then
    if button then button:GO_TweenNGUIPopScale(1.3) end
    return
  end
  data.BonusDay = today()
  Save.write()
  fly_gems(button, define(DAILY_GIFT))
end

local function watch_for_gems(from)
  Ads.show(function() fly_gems(from, define(AD_GEMS)) end)
end

-- The shop's two advert offers: gems for a video, and a random booster from the chest for another. Each waits for
-- its clock between two videos.
local function shop_offers(self)
  local offers = {
    { get = MainMediator.GetFreeAdButton, wait = PlumoStore.WatchDiamondAdLastTime,
      stamp = PlumoStore.WriteDiamondAdLastTime,
      reward = function(offer) fly_gems(offer, define(AD_GEMS)) end },
    { get = MainMediator.GetChestAdButton, wait = PlumoStore.WatchChestAdLastTime,
      stamp = PlumoStore.WriteChestAdLastTime,
      reward = function()
        local id, count = PlumoStore.GetBoosterRandom()
        Sound.play(Sound.REWARD)
        Save.add_boosters(BOOSTER_IDS[id], count)
      end },
  }
  for _, offer in ipairs(offers) do
    local object = offer.get()
    local watch = object and object:GO_Find("WATCH")
    if watch and not self.wired[offer.get] then
      self.wired[offer.get] = true
      watch:GO_SetScript("OnClick", function()
        Sound.play(Sound.CLICK)
        if offer.wait() > 0 then return watch:GO_TweenNGUIPopScale(1.2) end
        Ads.show(function()
          offer.stamp()
          offer.reward(object)
        end)
      end)
    end
  end
end

local function refresh_shop(self)
  show_stock()
  shop_offers(self)
end

local function buy(id)
  local offer = lua_mb.Get("store_list")[id]
  if offer then Shop.buy(offer.cost) end
end

-- The pages appear once every slot has been told of its page, a frame later; only then does a swipe change page.
local function build_pager(self)
  local pager = ScrollView.GetScrollEndless(UI.find(self, "ScrollView"))
  pager:Init()
  pager:SetCapacity(PAGES)
  local slots = pager:GetTab()
  for i = 0, slots.Length - 1 do slots[i]:ResetItem() end
  Timer.next_frame(function()
    if not Venrik.Check(self.gameObject) then return end
    pager:SetCenterOnIndex(STAGE, true)
    pager:SetCenterOnChild(true)
  end)
  return pager
end

local function wire_buttons(self)
  UI.on_event(self, "ZAMBRO_GET_BONUS", take_bonus)
  UI.on_event(self, "ZAMBRO_GOTO_LUCKYSPIN", function() UI.popup("LuckySpin") end)
  UI.on_event(self, "ZAMBRO_GOTO_SETTING", function() UI.popup("Settings") end)
  UI.on_event(self, "ZAMBRO_GOTO_FREEADS", function()
    local page = view(STAGE)
    watch_for_gems(page and page:GO_Find("DrawControl/TopRight/FREEADS") or self.gameObject)
  end)
  UI.on_event(self, "ZAMBRO_GOTO_RANK_CIRCLE", function()
    local page = view(STAGE)
    if page then page:GO_Find("DrawControl/TopLeft/CharLevel"):GO_TweenNGUIPopScale(1.2) end
  end)
  UI.on_event(self, "ZAMBRO_GOTO_PRIVACY", function()
    local address = Venrik.CONST.GetPrivacyUrl("privacy")
    if address then Venrik.OpenUrl(address) end
  end)
  UI.on_event(self, "IAP_STORE_BUYITEM", buy)
  UI.on_event(self, "IAP_STORE_RESTORE", function() Venrik.Restore() end)
end

function OnLoad(self)
  self.wired = {}

  function self.on_open()
    -- A lobby of an earlier visit may have left its page chosen.
    MainMediator.Cache()
    self.pager = self.pager or build_pager(self)
    show_stock()
  end

  UI.on_event(self, "LOBBY_PAGE_SHOWN", function()
    if view(TRIBE) then show_tribe() end
    show_stock()
  end)
  UI.on_event(self, "ZAMBRO_FLUSH_GOLD", show_stock)
  UI.on_event(self, "ZAMBRO_SHOP_UPDATE", function()
    refresh_shop(self)
    -- The shop builds its list over its first frames.
    Timer.after(0.1, function()
      if Venrik.Check(self.gameObject) then refresh_shop(self) end
    end)
  end)
  UI.on_event(self, "LANGUAGE_CHANGED", function()
    MainMediator.ApplyLanguage()
    local shop = view(SHOP)
    if shop then PlumoStore.ApplyLanguage(shop:GO_Find("SvSets/View/Grid")) end
  end)
  wire_buttons(self)
end
