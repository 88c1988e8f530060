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

-- The end of adverts, once bought, is owned: its price says so on a muted tag, which is no longer a button to buy
-- with, and it is not sold again.
local NO_ADS = 11006 -- the store id of the end of adverts

local function show_no_ads()
  if not Save.data().NoAds then return end
  set_text(SHOP, "SvSets/View/Grid/no_ads/COST/X", Text.get("text_ui.Owned"))
  local shop = view(SHOP)
  local tag = shop and shop:GO_Find("SvSets/View/Grid/no_ads/COST")
  if tag then tag:GetComponent("SpriteWidget"):SetTexture("tag_owned") end
end

local function show_stock()
  for page = SHOP, STAGE do set_text(page, "DrawControl/TopRight/BUTTON/TEXT", Text.number(Save.gems())) end
  for name, booster in pairs(BOOSTERS) do
    set_text(SHOP, "DrawControl/TopRight/" .. name .. "/TEXT", tostring(Save.boosters(booster)))
  end
  show_no_ads()
end

local function show_best()
  set_text(STAGE, "DrawControl/Middle/Best/TEXT", Text.number(LocalSave.GetUserHighScore()))
end

-- The title and the bricks of the tribe map, as the host writes them when the page opens.
local function show_tribe_texts(tribe)
  local position = 0
  for id in pairs(lua_mb.Get("tribe_list")) do
    position = position + 1
    if id == tribe then break end
  end
  local title = Text.get("text_app.IslandTitle" .. position)
  set_text(TRIBE, "DrawControl/Top2Css/TITLE/TEXT", ("%d.%s"):format(position, title))
  local bricks = LocalSave.GetUserBrickCount()
  set_text(TRIBE, "DrawControl/Top2Safe/BrickCount/TEXT", bricks < 1000 and tostring(bricks) or Text.number(bricks))
end

-- The round icon beside the build button, which the host sets when the page opens, follows a change of island.
local function show_tribe_icon(tribe)
  local row = lua_mb.Get("tribe_list")[tribe]
  local found = view(TRIBE)
  local icon = row and found and found:GO_Find("DrawControl/Bott1Safe/TribeIcon/Image")
  if icon then icon:GO_GetNGUILazyTexture():SetTexture(row.IconAddr, true) end
end

-- A sideways drag on the island moves the island. Once it stands at its edge, pushing on past it turns the page,
-- as a drag beside the island would: it takes this share of the screen's width.
local PAST_THE_EDGE = 0.15

local function turn_pages_at_the_edge(self, island)
  local push, last_x = 0, 0
  local function start()
    push, last_x = 0, island.GO_worldPoint.x
  end
  local function drag(_, dx)
    local x = island.GO_worldPoint.x
    push = math.abs(x - last_x) < 1e-4 and push + dx or 0
    last_x = x
  end
  local function stop()
    if math.abs(push) < Engine.Screen.width * PAST_THE_EDGE or not self.pager then return end
    local page = push > 0 and TRIBE - 1 or TRIBE + 1
    if page <= TRIBE then self.pager:SetCenterOnIndex(page, false) end
  end
  local surfaces = { island:GO_Find("BG") }
  for _, building in ipairs(Tribes.buildings(Tribes.on_screen())) do
    surfaces[#surfaces + 1] = island:GO_Find(building.id .. "/Holder")
  end
  for _, surface in ipairs(surfaces) do
    surface:GO_SetScript("OnDragStart", start)
    surface:GO_SetScript("OnDrag", drag)
    surface:GO_SetScript("OnDragStop", stop)
  end
end

-- The island on the tribe map, with its buildings. On an island with nothing left to build (the last, or one just
-- completed while its waiting gems are collected) the build button is muted; it still opens the list, whose rows
-- tell of each building.
local function show_tribe(self)
  MainMediator.ClickToTribePage(Tribes.on_screen())
  local found = view(TRIBE)
  local body = found and found:GO_Find("DrawControl/Bott1Safe/GotoBuild/Body")
  if body then
    body:GetComponent("SpriteWidget"):SetTexture(Tribes.is_complete(Tribes.on_screen()) and "button_muted"
      or "button_green")
  end
  local parent = found and found:GO_Find("Map/View/Island")
  if not parent then return end
  Tribes.place(parent, found:GO_Find("DrawControl/GemsWon"), found:GO_Find("DrawControl/Top2Css/IslandDone"))
  local island = TribeManager.GetScrollCtrl()
  if island then turn_pages_at_the_edge(self, island) end
end

local function today() return math.floor(os.time() / SECONDS_A_DAY) end

-- A gift is said on the line of what gave it: a round button's caption, or a shop card's line. The line holds it
-- for a while before it goes back to what it said; the clock that writes a caption leaves it alone until then.
local SAID_SECONDS = 4
local said_until = {} -- by gift, the game time at which its line is free again

local function is_saying(gift) return (said_until[gift] or 0) > Engine.Time.time end

-- `back` gives a shop card's line again; a caption is written again by its clock, once its gift is no longer said.
local function say(gift, from, text, back)
  local caption = from and from:GO_Find("Body/Caption")
  local line = caption or (from and from:GO_Find("TEXT"))
  if not line then return end
  line:GO_GetFontString().text = text
  line:GO_TweenNGUIPopScale(1.2)
  if caption then
    said_until[gift] = Engine.Time.time + SAID_SECONDS
  elseif back then
    Timer.after(SAID_SECONDS, function()
      if Venrik.Check(line) then line:GO_GetFontString().text = back() end
    end)
  end
end

-- A gift of gems bursts out of what gave it and flies to the gem counter of the stage page, which counts it as it
-- lands. It is stored at once, with the gift taken, so that a game closed during the flight keeps it. The burst
-- hovers over the giver's line before it flies, so the line says the gems as they land, when it shows again and
-- the counter takes them; until then it keeps what it said, and no clock writes over it.
local function give_gems(gift, from, count, back)
  local counter = MainMediator.GetGoldItem()
  local start, finish = from.GO_worldPoint, counter and counter.GO_worldPoint or from.GO_worldPoint
  Sound.play(Sound.REWARD)
  Save.store_gems(count)
  local flight = PlumoStore.CoinFlyingMove(GOLD, math.min(count, 8), start, finish, function()
    uGUI.SendNGUIEvent("ZAMBRO_FLUSH_GOLD")
    if Venrik.Check(from) then say(gift, from, Text.get("text_ui.GemsWon", count), back) end
  end)
  said_until[gift] = Engine.Time.time + flight
end

-- The day's gift is muted once it is taken, as the free gems beside it are while they wait, and its caption counts
-- down to the next one.
local function show_bonus()
  local button = MainMediator.GetBonusAdItem()
  local body = button and button:GO_Find("Body")
  if not body then return end
  local is_taken = Save.data().BonusDay == today()
  body:GO_Find("Icon"):GetComponent("SpriteWidget"):SetTexture(is_taken and "bonus_button_muted" or "bonus_button")
  local caption = body:GO_Find("Caption")
  if not caption or is_saying("DailyGift") then return end
  if not is_taken then
    caption:GO_GetFontString().text = Text.get("text_ui.DailyBonus")
    return
  end
  -- Two digits a field, as the video offers' clocks beside it show theirs.
  local left = (today() + 1) * SECONDS_A_DAY - os.time()
  caption:GO_GetFontString().text =
    ("%02d:%02d:%02d"):format(math.floor(left / 3600), math.floor(left % 3600 / 60), left % 60)
end

-- The daily gift, once a day.
local function take_bonus()
  local data = Save.data()
  local button = MainMediator.GetBonusAdItem()
  if data.BonusDay == today() then
    if button then button:GO_TweenNGUIPopScale(1.3) end
    return
  end
  data.BonusDay = today() -- written with the gift's gems
  give_gems("DailyGift", button, define(DAILY_GIFT))
  show_bonus()
end

-- The chest's booster flies from it to its counter, which counts it on landing, and the chest's line says what
-- it was.
local COUNTERS = { BlowingBrick = "Blowing", CleanColor = "Ghost", WrenchBoard = "Wrench" }
local SHAPES = { BlowingBrick = 1, CleanColor = 2, WrenchBoard = 3 } -- the kinds of icon that fly

local function open_chest(offer)
  local id, count = PlumoStore.GetBoosterRandom()
  local booster = BOOSTER_IDS[id]
  Sound.play(Sound.REWARD)
  Save.give_boosters(booster, count)
  Save.write()
  local shop = view(SHOP)
  local counter = shop and shop:GO_Find("DrawControl/TopRight/" .. COUNTERS[booster])
  if counter then
    PlumoStore.BoosterFlyMove(shop:GO_Find("DrawControl"), SHAPES[booster], offer.GO_worldPoint, counter.GO_worldPoint)
  else
    uGUI.SendNGUIEvent("ZAMBRO_FLUSH_GOLD")
  end
  say("Chest", offer, Text.get("text_ui.ChestWon", count, Text.get("text_ui.Booster" .. booster)),
    function() return Text.get("text_app.ShopUI-Chest2Desc") end)
end

-- The shop's two advert offers: gems for a video, and a random booster from the chest for another. Each waits for
-- its clock between two videos, and shows the time left on its button.
local FREE_GEMS = {
  get = MainMediator.GetFreeAdButton, wait = PlumoStore.WatchDiamondAdLastTime,
  stamp = PlumoStore.WriteDiamondAdLastTime,
  reward = function(offer)
    give_gems("FreeGems", offer, define(AD_GEMS), function() return Text.get("text_app.ShopUI-Chest1Desc") end)
  end,
}
local OFFERS = {
  FREE_GEMS,
  { get = MainMediator.GetChestAdButton, wait = PlumoStore.WatchChestAdLastTime,
    stamp = PlumoStore.WriteChestAdLastTime,
    reward = function(offer) open_chest(offer) end },
}

-- The offer whose video plays: its buttons keep their ready look until its reward or refusal has been handled.
local showing

-- Whether the offer's buttons look as if they would play a video.
local function looks_ready(offer) return showing == offer or offer.wait() <= 0 and Ads.is_ready() end

local function clock(seconds)
  seconds = math.ceil(seconds)
  return ("%02d:%02d"):format(math.floor(seconds / 60), seconds % 60)
end

-- The stage's button for a video's gems is the shop's free gems by another way: it waits for the same clock, and
-- shows the time left under it. It is muted while it waits or no video is ready, as the shop's are, and a tap then
-- bounces it.
local function free_gems_button()
  local page = view(STAGE)
  return page and page:GO_Find("DrawControl/TopRight/FREEADS")
end

local function show_free_gems()
  local button = free_gems_button()
  local body = button and button:GO_Find("Body")
  if not body then return end
  local wait = FREE_GEMS.wait()
  body:GetComponent("SpriteWidget"):SetTexture(looks_ready(FREE_GEMS) and "round_green" or "round_muted")
  local caption = body:GO_Find("Caption")
  if caption and not is_saying("FreeGems") then
    caption:GO_GetFontString().text = wait > 0 and clock(wait) or Text.get("text_app.ShopUI-Chest1Name")
  end
end

-- A button that cannot show a video yet is muted.
local function show_offer(offer)
  local object = offer.get()
  local caption = object and object:GO_Find("WATCH/TEXT")
  if not caption then return end
  local wait = offer.wait()
  caption:GO_GetFontString().text = wait > 0 and clock(wait) or Text.get("text_app.CLICK-WATCH-AD")
  object:GO_Find("WATCH/Body"):GetComponent("SpriteWidget"):SetTexture(looks_ready(offer) and "button_green"
    or "button_muted")
end

local function show_offers()
  for _, offer in ipairs(OFFERS) do show_offer(offer) end
  show_free_gems()
end

-- A video for `offer`, whose reward comes from `from`; while the offer waits or no video is ready, `button`
-- bounces instead.
local function watch_video(offer, from, button)
  local function ended() showing = nil end
  if offer.wait() <= 0 and Ads.show(function()
    offer.stamp()
    offer.reward(from)
    ended()
    show_offers()
  end, function()
    ended()
    show_offers()
  end) then
    showing = offer
  elseif button then
    button:GO_TweenNGUIPopScale(1.2)
  end
  show_offers()
end

local function watch_for_gems(from) watch_video(FREE_GEMS, from, free_gems_button()) end

local function shop_offers(self)
  for _, offer in ipairs(OFFERS) do
    local object = offer.get()
    local watch = object and object:GO_Find("WATCH")
    if watch and not self.wired[offer.get] then
      self.wired[offer.get] = true
      watch:GO_SetScript("OnClick", function()
        Sound.play(Sound.CLICK)
        watch_video(offer, object, watch)
      end)
    end
  end
  show_offers()
end

-- The offers' clocks go down once a second, for as long as the lobby lives.
local function tick_offers(self)
  local second
  Timer.every_frame(function()
    if not Venrik.Check(self.gameObject) then return false end
    local now = math.floor(Engine.Time.time)
    if now ~= second then
      second = now
      show_offers()
      show_bonus()
    end
    return true
  end)
end

-- The pager moves its pages by whole pixels, and its spring stops once it is all but there: as often as not, a page
-- then rests a pixel short of its place, and the column at the screen's edge shows what lies past the page's own
-- edge. A page that has stood still for a frame that near its place is set there.
local NEAR = 1.01 -- units of the pager's own space, in which a page in its place stands at 0

local function keep_pages_in_place(self)
  local page, place
  Timer.every_frame(function()
    if not Venrik.Check(self.gameObject) then return false end
    local was_page, was_place = page, place
    page, place = nil, nil
    for shown = SHOP, TRIBE do
      local found = self.pager and view(shown)
      local x = found and found.GO_parent:GO_GetPosition()
      if x and math.abs(x) <= NEAR then page, place = shown, x end
    end
    if place and place ~= 0 and page == was_page and place == was_place then
      self.pager:SetCenterOnIndex(page, true)
    end
    Tribes.show_page(page == TRIBE and UI.is_open("Lobby"))
    return true
  end)
end

local function refresh_shop(self)
  show_stock()
  shop_offers(self)
end

local function buy(id)
  local offer = lua_mb.Get("store_list")[id]
  if not offer then return end
  if id == NO_ADS and Save.data().NoAds then
    local owned = view(SHOP) and view(SHOP):GO_Find("SvSets/View/Grid/no_ads")
    if owned then owned:GO_TweenNGUIPopScale(1.1) end
    return
  end
  Shop.buy(offer.cost)
end

-- The pages appear once every slot has been told of its page, in the slots' late updates; only then does a swipe
-- change page.
local function build_pager(self)
  local pager = ScrollView.GetScrollEndless(UI.find(self, "ScrollView"))
  pager:Init()
  pager:SetCapacity(PAGES)
  local slots = pager:GetTab()
  for i = 0, slots.Length - 1 do slots[i]:ResetItem() end
  return pager
end

-- Goes to the stage as the last page is made, before the frame is drawn, so that a visit does not begin with a
-- frame of the shop; a centring before that would take their pages from the slots that have yet to make them.
local function centre_once_made(self)
  if self.is_centred or not (view(SHOP) and view(STAGE) and view(TRIBE)) then return end
  self.is_centred = true
  self.pager:SetCenterOnIndex(STAGE, true)
  self.pager:SetCenterOnChild(true)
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
  tick_offers(self)
  keep_pages_in_place(self)

  function self.on_open()
    -- A lobby of an earlier visit may have left its page chosen.
    MainMediator.Cache()
    self.pager = self.pager or build_pager(self)
    show_stock()
  end

  UI.on_event(self, "LOBBY_PAGE_SHOWN", function()
    centre_once_made(self)
    if view(TRIBE) then show_tribe(self) end
    show_stock()
    show_best()
    show_free_gems()
    show_bonus()
  end)
  -- An upgrade paid for, or the next island, which the tribes have put in place already.
  UI.on_event(self, "TRIBE_CHANGED", function()
    if not view(TRIBE) then return end
    show_tribe(self)
    show_tribe_texts(Tribes.current())
    show_tribe_icon(Tribes.current())
  end)
  UI.on_event(self, "ZAMBRO_FLUSH_GOLD", show_stock)
  UI.on_event(self, "AD_READY_CHANGED", show_offers)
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
    show_no_ads()
    show_offers()
    show_bonus()
    if view(TRIBE) then show_tribe_texts(Tribes.current()) end
  end)
  wire_buttons(self)
end
