-- The player's islands: which one is shown, how far each is built, and the answers to the host's tribe events.
--
-- The save holds the island on screen as "Tribe" and the progress of each as "Tribes": by tribe id, an object
-- of building ids whose values are the building's level, plus 1000 while its bonus gem waits to be collected; and
-- as "Completing" an island just completed whose gems still wait, while the map hands over from it to the next.
-- The host pays for an upgrade and draws it; this keeps what it reports.

local NEXT_ISLAND_DELAY = 2.5
-- How often the next island looks again whether the gem's note has gone.
local NOTE_WAIT_SECONDS = 0.1

_G.Tribes = {}

-- The one parent that the island is shown under, and the buildings whose upgrade has been paid for but whose
-- animation still runs.
local shown_under
local going_up = {}

-- Whether the lobby's tribe page stands on screen, as the lobby tells it every frame; a map shown by itself, with
-- no lobby to tell, is seen. A lobby that has gone tells no more, and its map has gone with it.
local is_page_shown = true

function Tribes.show_page(is_shown) is_page_shown = is_shown end

-- Whether the map that the island was last shown on is still there: it goes with the lobby during a game.
local function is_map_there() return shown_under ~= nil and Venrik.Check(shown_under) end

local function is_map_seen() return is_page_shown and is_map_there() end

-- The island just completed, while its waiting gems are still to be collected: the map shows it, not the next one,
-- until they are, also when the map comes again after a game, or after the game was closed meanwhile, as the save
-- keeps it, written by whoever changes it.
local function completing() return tonumber(Save.data().Completing) end

local function set_completing(tribe) Save.data().Completing = tribe end

local function tribe_of(id) return math.floor(id / 1000) end
local function building_of(id) return id - id % 100 end

local function rows() return lua_mb.Get("tribe_list") end
local function levels() return lua_mb.Get("build_list") end

-- The ids of tribe_list, in its order.
function Tribes.ids()
  local ids = {}
  for id in pairs(rows()) do ids[#ids + 1] = id end
  return ids
end

-- The building ids of a tribe and their top levels, in the table's order.
function Tribes.buildings(tribe)
  local list = {}
  local row = rows()[tribe]
  for _, entry in ipairs(row and row.BuildArgs or {}) do
    local building, top = entry:match("^%s*(%d+)%s*%-%s*(%d+)%s*$")
    if building then list[#list + 1] = { id = tonumber(building), top = tonumber(top) } end
  end
  return list
end

function Tribes.current()
  return tonumber(Save.data().Tribe) or Tribes.ids()[1]
end

-- The progress object of a tribe, to change in place and save with `Save.write`.
function Tribes.progress(tribe)
  local all = Save.data().Tribes or {}
  Save.data().Tribes = all
  local key = tostring(tribe)
  all[key] = type(all[key]) == "table" and all[key] or {}
  return all[key]
end

function Tribes.progress_text(tribe)
  local levels_by_building = {}
  for building, value in pairs(Tribes.progress(tribe)) do levels_by_building[building] = math.floor(value) end
  return cjson.encode(levels_by_building)
end

function Tribes.level(building)
  return (Tribes.progress(tribe_of(building))[tostring(building)] or 0) % 1000
end

function Tribes.is_complete(tribe)
  return TribeManager.GetTribeIsComplete(tribe, Tribes.progress_text(tribe))
end

-- A building's name, in the player's language.
function Tribes.name(building) return Text.get("text_tribe.Building" .. building_of(building)) end

-- The first island is open from the start, and each next one once the one before it is complete.
function Tribes.is_open(tribe)
  local before
  for _, id in ipairs(Tribes.ids()) do
    if id == tribe then return before == nil or Tribes.is_complete(before) end
    before = id
  end
  return false
end

-- Buildings at their top level, and all buildings.
function Tribes.count_built(tribe)
  local built, list = 0, Tribes.buildings(tribe)
  for _, building in ipairs(list) do
    if Tribes.level(building.id) >= building.top then built = built + 1 end
  end
  return built, #list
end

local function changed() uGUI.SendNGUIEvent("TRIBE_CHANGED") end

-- The page's note that says what a bubble's gem gave, which the lobby hands over with the island's parent. It is
-- the map's: it stands beside its bubble while the map moves, and its gems fly within it, so that they ride along
-- too and a pop-up opened over the map covers them all.
local won_note
local won_shown -- the latest showing, which a later one takes over
local NOTE_RISE, NOTE_RISE_SECONDS, NOTE_FADE_SECONDS, NOTE_HOLD_SECONDS = 110, 0.5, 0.25, 1.2
-- The note's half width, and room to spare, in its own units: it keeps that far within the screen's sides.
local NOTE_HALF_WIDTH = 130
-- The flight of its gems: each leaves the bubble a little after the one before, scatters, waits, and dives into
-- the icon, where it is counted. As many gems fly as the note holds.
local GEM_STAGGER_SECONDS, GEM_SCATTER_SECONDS, GEM_WAIT_SECONDS, GEM_TRAVEL_SECONDS = 0.04, 0.2, 0.6, 0.8
local GEM_SCATTER = 60

-- Keeps the note where it stands against the island, which a finger or a slide moves across the page, until
-- another showing takes over or the note goes. The island's place is measured in the note's parent, so that the
-- page's own motion, which carries both, does not count.
local function follow_island(shown, x, y, z)
  local island = TribeManager.GetScrollCtrl()
  if not island then return end
  local parent = won_note.GO_parent
  local start = parent:GO_WorldPointToLocal(island.GO_worldPoint)
  Timer.every_late_frame(function()
    if won_shown ~= shown or not (Venrik.Check(won_note) and won_note.GO_active and Venrik.Check(island)) then
      return false
    end
    local now = parent:GO_WorldPointToLocal(island.GO_worldPoint)
    won_note:GO_SetPosition(x + now.x - start.x, y + now.y - start.y, z)
    return true
  end)
end

local function flying_gem(i) return won_note:GO_Find("Flight/" .. i) end

local function gems_held() return won_note:GO_Find("Flight").GO_childCount end

local function ground_gems()
  for i = 1, gems_held() do
    local gem = flying_gem(i)
    if gem then
      gem:GO_TweenNGUIKill()
      gem.GO_active = false
    end
  end
end

-- Flies `count` gems from `from` to `to`, both in the note's own units, while the showing lasts.
local function fly_gems(shown, count, from, to)
  local flying = math.min(count, gems_held())
  if flying <= 0 then return 0 end
  for i = 1, flying do
    local delay = GEM_STAGGER_SECONDS * (i - 1)
    local function still() return won_shown == shown and Venrik.Check(won_note) and flying_gem(i) end
    Timer.after(delay, function()
      local gem = still()
      if not gem then return end
      gem.GO_active = true
      gem:GO_SetPosition(from.x, from.y, 0)
      gem:GO_TweenNGUIScale({ x = 0, y = 0, z = 1 }, { x = 1, y = 1, z = 1 }, GEM_SCATTER_SECONDS, "OutBack")
      -- Around the bubble, each to a side of its own.
      local angle = 2 * math.pi * i / flying
      local scatter = { x = from.x + GEM_SCATTER * math.cos(angle), y = from.y + GEM_SCATTER * math.sin(angle), z = 0 }
      gem:GO_TweenPosition(scatter, GEM_SCATTER_SECONDS, "OutCubic")
    end)
    Timer.after(delay + GEM_SCATTER_SECONDS + GEM_WAIT_SECONDS, function()
      local gem = still()
      if gem then gem:GO_TweenPosition({ x = to.x, y = to.y, z = 0 }, GEM_TRAVEL_SECONDS, "InBack") end
    end)
    Timer.after(delay + GEM_SCATTER_SECONDS + GEM_WAIT_SECONDS + GEM_TRAVEL_SECONDS, function()
      local gem = still()
      if gem then gem.GO_active = false end
    end)
  end
  return GEM_STAGGER_SECONDS * (flying - 1) + GEM_SCATTER_SECONDS + GEM_WAIT_SECONDS
    + GEM_TRAVEL_SECONDS
end

-- Puts the note on the bubble, keeping it within the screen's width, lets its card rise from there, and flies the
-- gems from the bubble into its icon; returns how long they fly and the showing, or nil when the page has no note.
local function rise_note(from, gems)
  if not (won_note and Venrik.Check(won_note)) then return nil end
  local shown = {}
  won_shown = shown
  local card = won_note:GO_Find("Card")
  won_note:GO_TweenNGUIKill()
  card:GO_TweenNGUIKill()
  ground_gems()
  won_note.GO_active = true
  local said = gems == 1 and "text_tribe.GemWon" or "text_tribe.GemsWon"
  card:GO_Find("TEXT"):GO_GetFontString().text = Text.get(said, gems)
  won_note.GO_worldPoint = { x = from.x, y = from.y, z = won_note.GO_worldPoint.z }
  local parent = won_note.GO_parent
  local left = parent:GO_WorldPointToLocal(uGUI.ScreenToWorldPoint({ x = 0, y = 0, z = 0 })).x + NOTE_HALF_WIDTH
  local right = parent:GO_WorldPointToLocal(uGUI.ScreenToWorldPoint({ x = Engine.Screen.width, y = 0, z = 0 })).x
    - NOTE_HALF_WIDTH
  local x, y, z = won_note:GO_GetPosition()
  local kept = math.max(left, math.min(right, x))
  won_note:GO_SetPosition(kept, y, z)
  card:GO_SetPosition(0, 0, 0)
  card:GO_TweenPosition({ x = 0, y = NOTE_RISE, z = 0 }, NOTE_RISE_SECONDS, "OutCubic")
  card:GO_TweenNGUIFade(0, 1, NOTE_FADE_SECONDS, "Linear")
  follow_island(shown, kept, y, z)
  local icon_x, icon_y = card:GO_Find("Icon"):GO_GetPosition()
  local seconds = fly_gems(shown, gems, { x = x - kept, y = 0 }, { x = icon_x, y = icon_y + NOTE_RISE })
  return seconds, shown
end

-- Once the gems have landed, the note holds a moment and fades.
local function end_note(shown)
  if not (won_note and Venrik.Check(won_note)) or won_shown ~= shown then return end
  local card = won_note:GO_Find("Card")
  card:GO_Find("Icon"):GO_TweenNGUIPopScale(1.3)
  Timer.after(NOTE_HOLD_SECONDS, function()
    if not (Venrik.Check(won_note) and won_shown == shown) then return end
    card:GO_TweenNGUIFade(1, 0, NOTE_FADE_SECONDS, "Linear")
    Timer.after(NOTE_FADE_SECONDS, function()
      if Venrik.Check(won_note) and won_shown == shown then won_note.GO_active = false end
    end)
  end)
end

-- Whether the note still says what a gem of the island on screen gave.
local function is_note_shown() return won_note ~= nil and Venrik.Check(won_note) and won_note.GO_active end

-- Takes the note away at once; gems that are still flying are paid all the same.
local function hide_note()
  won_shown = nil
  if not is_note_shown() then return end
  local card = won_note:GO_Find("Card")
  won_note:GO_TweenNGUIKill()
  card:GO_TweenNGUIKill()
  -- The icon's pop ends at its own size.
  card:GO_Find("Icon"):GO_TweenNGUIKill(true)
  ground_gems()
  won_note.GO_active = false
end

-- A waiting gem says what it gave in a note that rises from its bubble, and its gems fly into the note's icon.
-- The gem leaves its bubble and reaches the player's gems in one write, so that a game ended during the flight
-- neither loses them nor keeps the bubble; what shows the gems counts them as they land.
local function collect(level_id)
  local building = building_of(level_id)
  local progress = Tribes.progress(tribe_of(building))
  local value = progress[tostring(building)] or 0
  if value < 1000 then return false end
  local row = levels()[building + value % 1000]
  local gems = row and row.BonusGem or 0
  progress[tostring(building)] = value % 1000
  Save.store_gems(gems)
  local scroll = TribeManager.GetScrollCtrl()
  local bubble = scroll and TribeManager.GetBonusCtrl(scroll, tostring(building))
  local start = bubble and bubble.GO_worldPoint or { x = 0, y = 0, z = 0 }
  if scroll then TribeManager.BonusGemClear(scroll, building + value % 1000) end
  Sound.play(Sound.REWARD)
  local from = bubble and bubble:GO_Find("Bubble/Gem")
  from = from and from.GO_worldPoint or start
  local seconds, shown = rise_note(from, gems)
  Timer.after(seconds or 0, function()
    uGUI.SendNGUIEvent("ZAMBRO_FLUSH_GOLD")
    if shown then end_note(shown) end
  end)
  return true
end

-- The host puts a bubble on its building's pivot, which is one place for every level; it goes onto the mark of the
-- level reached, on top of the roof, which grows with the level. A tap on it collects its gem, as a tap on its
-- building does.
local function wire_bubble(building)
  local scroll = TribeManager.GetScrollCtrl()
  local bubble = scroll and TribeManager.GetBonusCtrl(scroll, tostring(building))
  local roof = bubble and scroll:GO_Find(("%d/Roof%d"):format(building, Tribes.level(building)))
  if roof then bubble.GO_worldPoint = roof.GO_worldPoint end
  local gem = bubble and bubble:GO_Find("Bubble/Gem")
  if gem then gem:GO_SetScript("OnClick", function() collect(building) end) end
end

local shown_tribe

-- The island that the map shows, or will show once it is placed again: the current one, or, while a complete
-- island hands over to the next, that one. The island last shown counts only while its map is there: one that
-- went with the lobby may have handed over meanwhile.
function Tribes.on_screen() return completing() or (is_map_there() and shown_tribe) or Tribes.current() end

local function is_shown(parent, tribe)
  return shown_tribe == tribe and shown_under ~= nil and Venrik.Check(shown_under) and shown_under:Equals(parent)
    and TribeManager.GetScrollCtrl() ~= nil
end

-- The page's banner that says that an island is complete, which the lobby hands over with the note. It stands in
-- place of the island's title, which goes while it shows: it comes from the title's size, and shrinks back to it as
-- it goes, so that the title's ribbon seems to say it.
local done_banner
local BANNER_AFTER_SECONDS, BANNER_GROW_SECONDS, BANNER_SHRINK_SECONDS = 0.4, 0.35, 0.25
local TITLE_SCALE = 520 / 600 -- the title's ribbon, to the banner's

local banner_up = false -- from its showing until it starts to shrink

local function is_banner_shown() return banner_up and done_banner ~= nil and Venrik.Check(done_banner) end

local function show_title(banner, shown)
  local title = banner.GO_parent:GO_Find("TITLE")
  if title then title.GO_active = shown end
end

-- Over the island just completed, if it is still the one shown.
local function show_banner(tribe)
  if not (done_banner and Venrik.Check(done_banner)) or shown_tribe ~= tribe then return end
  banner_up = true
  done_banner:GO_TweenNGUIKill()
  done_banner.GO_active = true
  show_title(done_banner, false)
  done_banner:GO_Find("TEXT"):GO_GetFontString().text = Text.get("text_tribe.Complete")
  done_banner:GO_TweenNGUIScale({ x = TITLE_SCALE, y = TITLE_SCALE, z = 1 }, { x = 1, y = 1, z = 1 },
    BANNER_GROW_SECONDS, "OutBack")
end

-- Shrinks the banner back into the title, or with `at_once` takes it away.
local function hide_banner(at_once)
  local banner = done_banner
  if at_once then
    banner_up = false
    if banner and Venrik.Check(banner) and banner.GO_active then
      banner:GO_TweenNGUIKill(true)
      banner.GO_active = false
      show_title(banner, true)
    end
    return
  end
  if not is_banner_shown() then return end
  banner_up = false
  banner:GO_TweenNGUIScale({ x = 1, y = 1, z = 1 }, { x = TITLE_SCALE, y = TITLE_SCALE, z = 1 }, BANNER_SHRINK_SECONDS,
    "InQuad")
  Timer.after(BANNER_SHRINK_SECONDS, function()
    -- Unless it has been shown again meanwhile.
    if Venrik.Check(banner) and not banner_up then
      banner.GO_active = false
      show_title(banner, true)
    end
  end)
end

local function show(parent, tribe)
  -- What a gem of another island gave is not to be said over this one, nor that the one before is complete.
  if tribe ~= shown_tribe then
    hide_note()
    hide_banner(true)
  end
  shown_under, shown_tribe = parent, tribe
  going_up = {}
  TribeManager.CacheTribe()
  TribeManager.CreateTribe(parent, tribe, Tribes.progress_text(tribe))
  for building, value in pairs(Tribes.progress(tribe)) do
    if value >= 1000 then wire_bubble(tonumber(building)) end
  end
end

-- The island's map is this wide, in its own units; it is drawn in helpers/tribes.lua. At its ends it stays this far
-- past the page's edges, so that the page's whole-pixel places never leave a sliver of what lies behind it.
local MAP_WIDTH = 1600
local EDGE_OVERLAP = 2
local SLIDE_SECONDS = 0.4

-- The building that the player is likely to look for: the last one built, while its gem waits, or else the first
-- that can still go up.
function Tribes.focus(tribe)
  local next_one
  for _, building in ipairs(Tribes.buildings(tribe)) do
    local value = Tribes.progress(tribe)[tostring(building.id)] or 0
    if value >= 1000 then return building.id end
    if not next_one and value % 1000 < building.top then next_one = building.id end
  end
  return next_one
end

-- Moves the island sideways so that the building stands in the middle of the page, or as near to it as the map's
-- edges allow, at once or over `seconds`.
function Tribes.bring_into_view(building, seconds)
  local island = TribeManager.GetScrollCtrl()
  local spot = island and building and island:GO_Find(tostring(building))
  local backdrop = island and island:GO_Find("BG")
  if not (spot and backdrop and shown_under and Venrik.Check(shown_under)) then return end
  -- The page's edges, in the island's own units.
  local left = uGUI.ScreenToWorldPoint({ x = 0, y = 0, z = 0 })
  local right = uGUI.ScreenToWorldPoint({ x = Engine.Screen.width, y = 0, z = 0 })
  local middle = shown_under.GO_worldPoint
  local half = (right.x - left.x) / 2
  local page_left = island:GO_WorldPointToLocal({ x = middle.x - half, y = middle.y, z = middle.z })
  local page_right = island:GO_WorldPointToLocal({ x = middle.x + half, y = middle.y, z = middle.z })
  local map_x = island:GO_WorldPointToLocal(backdrop.GO_worldPoint).x
  local spot_x = island:GO_WorldPointToLocal(spot.GO_worldPoint).x
  local shift = (page_left.x + page_right.x) / 2 - spot_x
  local reach = MAP_WIDTH / 2 - EDGE_OVERLAP
  shift = math.max(math.min(shift, page_left.x - map_x + reach), page_right.x - map_x - reach)
  local x, y, z = island:GO_GetPosition()
  local target = { x = x + shift * (island:GO_GetScale()), y = y, z = z }
  if seconds and seconds > 0 then
    island:GO_TweenPosition(target, seconds, "OutCubic")
  else
    island:GO_SetPosition(target.x, target.y, target.z)
  end
end

-- Shows the current island under `parent`, in place of the one shown before; an island that is there already
-- stays as it is, with its upgrades running. The lobby's tribe page calls this, with the page's note that says what
-- a gem bubble gave and its banner that says that an island is complete.
function Tribes.place(parent, note, banner)
  won_note = note or won_note
  done_banner = banner or done_banner
  local tribe = completing() or Tribes.current()
  if is_shown(parent, tribe) then return end
  show(parent, tribe)
  if tribe == completing() then show_banner(tribe) end
  Tribes.bring_into_view(Tribes.focus(tribe))
end

-- Hands the island back, as when its page goes.
function Tribes.leave()
  hide_banner(true)
  shown_under, shown_tribe, won_note, done_banner = nil, nil, nil, nil
  TribeManager.CacheTribe()
end

-- Goes to an open island.
function Tribes.choose(tribe)
  if not Tribes.is_open(tribe) then return false end
  Save.data().Tribe = tribe
  -- Chosen over the island just completed, whose gems then wait in their bubbles for the player's return.
  if tribe ~= completing() then set_completing(nil) end
  Save.write()
  if shown_under and Venrik.Check(shown_under) then Tribes.place(shown_under) end
  changed()
  return true
end

-- The host greys what the player cannot pay for, and pays without asking.
function Tribes.can_pay(level_id)
  local row = levels()[level_id]
  return row ~= nil and LocalSave.GetUserBrickCount() >= row.Cost
end

function Tribes.build(level_id)
  if not Tribes.can_pay(level_id) then return false end
  UI.close("TribeBuild")
  UI.close("TribeBuildList")
  Tribes.bring_into_view(building_of(level_id), SLIDE_SECONDS)
  TribeManager.BuildUpgrade(level_id)
  return true
end

local function on_paid(building, value)
  Tribes.progress(tribe_of(building))[tostring(building)] = value
  going_up[building] = true
  -- This also writes the bricks that the host took.
  Save.write()
  changed()
end

-- After an upgrade its gem waits in its bubble; otherwise the player has collected one.
local function on_bonus(level_id)
  local building = building_of(level_id)
  if going_up[building] then
    going_up[building] = nil
    wire_bubble(building)
  else
    collect(level_id)
  end
end

-- A building of the island whose gem still waits in its bubble, if there is one.
local function waiting_gem(tribe)
  if not tribe then return nil end
  for _, building in ipairs(Tribes.buildings(tribe)) do
    if (Tribes.progress(tribe)[tostring(building.id)] or 0) >= 1000 then return building.id end
  end
  return nil
end

-- The last building's gem can be collected while the island celebrates: the next island waits for its note, which
-- would otherwise stand over a map that has no such building. Gems that still wait on the island are collected
-- then, one at a time, each with the map slid to its building and its own note, as the player would otherwise have
-- to come back for them. Each is collected where the player sees its note: while the map is off screen, or gone
-- with the lobby during a game, the gems wait, and their collection goes on once the map shows again. The banner
-- that says the island is complete stays meanwhile, and goes just before the next island shows, whose title it
-- gives way to.
local function show_next_island(completed)
  local function again(seconds) Timer.after(seconds, function() show_next_island(completed) end) end
  if is_note_shown() then return again(NOTE_WAIT_SECONDS) end
  local waiting = completing() == completed and waiting_gem(completed)
  if waiting then
    local function is_seen() return is_map_seen() and shown_tribe == completed end
    if not is_seen() then return again(NOTE_WAIT_SECONDS) end
    Tribes.bring_into_view(waiting, SLIDE_SECONDS)
    return Timer.after(SLIDE_SECONDS, function()
      if is_seen() then collect(waiting) end
      again(NOTE_WAIT_SECONDS)
    end)
  end
  if completing() == completed then
    set_completing(nil)
    Save.write()
  end
  if is_banner_shown() then
    hide_banner()
    return again(BANNER_SHRINK_SECONDS)
  end
  if shown_under and Venrik.Check(shown_under) then Tribes.place(shown_under) end
  changed()
end

local function on_complete(next_tribe)
  TribeManager.PlayTribeCompleteEffect(nil)
  Sound.play(Sound.LEVEL_UP)
  local completed, shown = Tribes.current(), shown_tribe
  set_completing(completed)
  Save.data().Tribe = next_tribe
  Save.write()
  Timer.after(BANNER_AFTER_SECONDS, function() show_banner(shown) end)
  Timer.after(NEXT_ISLAND_DELAY, function() show_next_island(completed) end)
end

-- An island that was handing over to the next when the game closed goes on with it, once the save can be read:
-- its gems still wait for its map.
function Tribes.resume()
  local saved = completing()
  if not saved then return end
  if waiting_gem(saved) then return show_next_island(saved) end
  set_completing(nil)
  Save.write()
end

-- The backstage hears the events for as long as the game runs.
function Tribes.start(frame)
  UI.on_event(frame, "TRIBE_BUILDING_UPGRADE", function(level_id)
    if not collect(level_id) then UI.popup("TribeBuild", level_id) end
  end)
  UI.on_event(frame, "TRIBE_BUILDINGLIST_UPGRADE", function(level_id)
    if levels()[level_id] then return Tribes.build(level_id) end
    UI.close("TribeBuildList")
    UI.popup("TribeBuild", level_id - 1)
  end)
  UI.on_event(frame, "TRIBE_BUILDING_COMPLETE", on_paid)
  UI.on_event(frame, "TRIBE_BUILDING_BONUS", on_bonus)
  UI.on_event(frame, "TRIBE_SCENE_COMPLETE", on_complete)
  UI.on_event(frame, "TUTORIAL_BUILDING_COMPLETE", function()
    Save.data().BuildingTaught = true
    Save.write()
  end)
  UI.on_event(frame, "ZAMBRO_GOTO_TRIBE", function() UI.popup("TribeBuildList") end)
  UI.on_event(frame, "ZAMBRO_GOTO_TRIBELIST", function() UI.popup("TribeStage") end)
end
