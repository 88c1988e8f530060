-- options: --size 720x1280 --seed 7
-- options: --size 1080x2340 --seed 7
-- options: --size 1536x2048 --seed 7
-- options: --size 720x1280 --seed 7 --locale zh_CN
-- options: --size 1080x2340 --seed 7 --locale zh_CN
-- options: --size 1536x2048 --seed 7 --locale zh_CN
-- options: --size 600x2400 --seed 7
-- options: --size 240x400 --seed 7
-- Every page and pop-up, as a player meets them, in the language of the phone. On each, no widget may cross the
-- screen's edge or that of the box it stands on, and no label may show an id in place of a text, nor a text of
-- the other language, nor set two lines of Chinese nearly touching, nor may a button offer a video while none is
-- ready; a page of the lobby shows nothing of its neighbours. What dims the board, for the tutorial or under a
-- pop-up, reaches past every edge of the screen.
-- The pictures go to $ZAMBRO_SHOTS, if it is set.
local folder = os.getenv("ZAMBRO_SHOTS")
local chinese = Venrik.CONST.Getl18nForLocation() == "zh_cn"
local size = Engine.Screen.width .. "x" .. Engine.Screen.height .. (chinese and "-zh" or "")
-- The language shown, which the title's settings change for a moment.
local language = chinese and "zh_cn" or "en_us"
-- Screen pixels that rounding may put a widget past an edge.
local SLACK = 1.5

-- What may cross an edge, and why. Each is a pattern that the end of a widget's path is matched against.
local ALLOWED = {
  -- Scenery runs on past the screen: the title's sky, stars and hills, the lobby's backing and sea, the stage's and
  -- the board's mountains, and the page bar, with its copy that grows with the page buttons.
  "Backstage%.glue/Twilight/", "Lobby/Backing$", "BGControl/CG%-Sea/Fill$", "BoardCss/", "Board/Scenery/",
  "Lobby/MonoView/Bottom/Bar$", "Lobby/MonoView/Buttons/DownCtrl/Under/Bar$",
  "/Shade/?$", -- the dimmer under a pop-up or a notice covers the whole screen, whatever rounding does
  "0Shop/DrawControl/Top/Awning$", -- the shop's awning is wider than a tablet's screen
  "/Ribbon/?$", "/Close/Body", -- a pop-up's ribbon and its close button sit across its edge
  "/Gems/Icon$", "/Best/Icon$", "Bars/Best/$", "TopRight/%a+/Icon$", -- a counter's icon caps the end of its pill
  "/HOT$", -- a special offer's rosette sits on its card's corner
  "/Chosen/?$", -- the chosen language's tick sits on its button's corner
  "LuckySpin/Sheet/Top/COIN$", -- the wheel's pointer stands over its rim
  -- The wheel's picture is square and turns: stopped at a slant, its box is wider than the paper, while the round
  -- wheel within stays on it at every angle.
  "LuckySpin/Sheet/Wheel/Disc/$",
  "Board/Fit/Curtains/", -- the tutorial's curtains dim all the screen but the rows in play
  "DesktopNotices/.*/Rim$", -- a notice's rim frames its card
}

local problems = {}

local function allowed(path)
  for _, pattern in ipairs(ALLOWED) do
    if path:find(pattern) then return true end
  end
end

local function crosses(inner, outer)
  return inner.left < outer.left - SLACK or inner.bottom < outer.bottom - SLACK or inner.right > outer.right + SLACK
    or inner.top > outer.top + SLACK
end

local function describe(rect)
  return ("%.0f,%.0f-%.0f,%.0f"):format(rect.left, rect.bottom, rect.right, rect.top)
end

-- The id of a text, such as "text_ui.Play", or a name such as "word_1" among the words.
local function looks_like_id(text)
  text = text:gsub("%[%x%x%x%x%x%x%]", ""):gsub("%[%-%]", "")
  return text:find("^[%a_][%w_]*%.[%w_%-]+$") ~= nil or text:find("%w_%w") ~= nil
end

-- Words of the other language: Latin letters in Chinese, or Chinese in English. Each language's button names it in
-- its own.
local FOREIGN = { zh_cn = "%a%a", en_us = "[\228-\233][\128-\191][\128-\191]" }
local NAMES = { ["English"] = true, ["简体中文"] = true }

local function is_foreign(text)
  return not NAMES[text] and text:gsub("%[%x%x%x%x%x%x%]", ""):find(FOREIGN[language]) ~= nil
end

local function intersection(one, other)
  return {
    left = math.max(one.left, other.left), bottom = math.max(one.bottom, other.bottom),
    right = math.min(one.right, other.right), top = math.min(one.top, other.top),
  }
end

local function is_empty(rect) return rect.right - rect.left <= SLACK or rect.top - rect.bottom <= SLACK end

local function contains(rect, x, y) return x >= rect.left and x <= rect.right and y >= rect.bottom and y <= rect.top end

local function area(rect) return (rect.right - rect.left) * (rect.top - rect.bottom) end

local function parent_of(path) return path:match("^(.*)/[^/]*$") end

-- The box that a widget stands on: the smallest box drawn before it, at its own level or above, below which its
-- middle lies.
local function box_below(boxes, path, rect)
  local x, y = (rect.left + rect.right) / 2, (rect.bottom + rect.top) / 2
  local level = parent_of(path)
  while level do
    local best
    for _, box in ipairs(boxes[level] or {}) do
      if contains(box.rect, x, y) and (not best or area(box.rect) < area(best.rect)) then best = box end
    end
    if best then return best end
    level = parent_of(level)
  end
end

-- While no video is ready, a button that offers one looks muted, or its tap would seem to do nothing; but during a
-- show, the button that started it keeps its look.
local function offers_a_dead_video(widget, by_path)
  local body = widget.sprite == "video" and widget.path:find("/Body/[^/]*$") and by_path[parent_of(widget.path)]
  return body and body.sprite and not Ads.is_ready() and not Ads.is_showing() and not body.sprite:find("_muted$")
end

-- The least room between the ink of two lines of Chinese, as a share of the font size: what a line of capitals
-- leaves above the baseline of the line before. Latin letters are not held to it, since their descenders may
-- meet the ascenders of the next line by the face's own design.
local LEAST_INK_GAP = 0.15

local function check(where)
  local screen = { left = 0, bottom = 0, right = Engine.Screen.width, top = Engine.Screen.height }
  -- The boxes drawn so far, by the path of their parent.
  local boxes = {}
  local widgets, by_path = Drive.widgets(), {}
  for _, widget in ipairs(widgets) do by_path[widget.path] = widget end
  for _, widget in ipairs(widgets) do
    local rect, path = widget.rect, widget.path
    local function report(what) problems[#problems + 1] = ("%s, %s: %s"):format(where, path, what) end
    -- Whatever lies outside the screen, or outside the region of a scroll view that clips it, is not seen.
    local shown = widget.clip and intersection(widget.clip, screen) or screen
    if not is_empty(intersection(rect, shown)) then
      if widget.text and looks_like_id(widget.text) then report("shows an id in '" .. widget.text .. "'") end
      if widget.text and is_foreign(widget.text) then report(("shows '%s' in %s"):format(widget.text, language)) end
      if language == "zh_cn" and widget.ink_gap and widget.ink_gap < LEAST_INK_GAP then
        report(("sets its lines %.2f of its font size apart, at '%s'"):format(widget.ink_gap, widget.text))
      end
      if offers_a_dead_video(widget, by_path) then
        report(("offers a video, as '%s', while none is ready"):format(by_path[parent_of(path)].sprite))
      end
      if not allowed(path) then
        if not widget.clip and crosses(rect, screen) then report("crosses the screen's edge at " .. describe(rect)) end
        -- A scroll view's clipped children count as far as they show.
        local seen = widget.clip and intersection(rect, shown) or rect
        local box = box_below(boxes, path, seen)
        if box and crosses(seen, box.rect) then
          report(("crosses the edge of %s %s at %s"):format(box.path, describe(box.rect), describe(rect)))
        end
      end
      if widget.sliced then
        local level = parent_of(path) or ""
        boxes[level] = boxes[level] or {}
        table.insert(boxes[level], { path = path, rect = rect })
      end
    end
  end
end

-- A page of the lobby at rest fills the screen alone: it stands in its place, and nothing of the pages beside it
-- shows, not a column at the edge. A column shows what covers its middle, so here half a pixel counts.
local HALF_PIXEL = 0.5

local function check_page(where)
  local page = Drive.page()
  if not page then return end
  local function report(what) problems[#problems + 1] = ("%s, page %d: %s"):format(where, page, what) end
  local off = LobbyPages[page].GO_worldPoint.x * Engine.Screen.height / 2
  if math.abs(off) > HALF_PIXEL / 2 then report(("rests %.2f pixels from its place"):format(off)) end

  local screen = { left = 0, bottom = 0, right = Engine.Screen.width, top = Engine.Screen.height }
  local widgets, own = Drive.widgets(), nil
  -- A page's view is named for its number, beside the slot's background.
  for _, widget in ipairs(widgets) do
    own = own or widget.path:match("/ChildParent/(Scroll%-%d+)/" .. page .. "%a")
  end
  for _, widget in ipairs(widgets) do
    local slot = widget.path:match("/ChildParent/(Scroll%-%d+)/")
    if slot and slot ~= own then
      local seen = intersection(intersection(widget.rect, widget.clip or screen), screen)
      if seen.right - seen.left > HALF_PIXEL and seen.top - seen.bottom > HALF_PIXEL then
        report(("%s of another page shows at %s"):format(widget.path, describe(seen)))
      end
    end
  end
end

local function stop(name)
  Drive.seconds(0.5)
  if folder then Drive.screenshot(("%s/%s-%s.png"):format(folder, size, name)) end
  check(name)
  check_page(name)
end

-- Each dimmer, by a pattern that the end of its path is matched against, and the edges of the screen that it must
-- reach. The tutorial's two curtains leave the rows in play bright between them.
local CURTAINS = {
  { "Curtains/Top2NSA/pnlEmpty$", "left top right" }, { "Curtains/Bott2NSA/pnlEmpty$", "left bottom right" },
}
local function shade(frame) return { { "/" .. frame .. "/Shade/$", "left bottom right top" } } end

local function falls_short(rect, side)
  local screen = { left = 0, bottom = 0, right = Engine.Screen.width, top = Engine.Screen.height }
  if side == "left" or side == "bottom" then return rect[side] > screen[side] end
  return rect[side] < screen[side]
end

local function check_dimmed(where, dimmers)
  local widgets = Drive.widgets()
  for _, dimmer in ipairs(dimmers) do
    local pattern, sides = unpack(dimmer)
    local found
    for _, widget in ipairs(widgets) do
      if widget.path:find(pattern) then found = widget end
    end
    if not found then
      problems[#problems + 1] = ("%s: nothing that matches %s dims the screen"):format(where, pattern)
    else
      for side in sides:gmatch("%a+") do
        if falls_short(found.rect, side) then
          problems[#problems + 1] = ("%s, %s: the dimmer stops short of the screen's %s edge at %s")
            :format(where, found.path, side, describe(found.rect))
        end
      end
    end
  end
end

local go_to = Drive.go_to_page

-- The chosen page button names its page on its face, above the lower rim that its sprite draws in its last 19 of
-- 124 rows.
local PAGE_BUTTON_RIM = 19 / 124

local function check_page_button(where)
  local face, name
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find("/DownCtrl/Button_1/child/child/Selected$") then face = widget.rect end
    if widget.path:find("/DownCtrl/Button_1/child/child/Name$") then name = widget.rect end
  end
  if not face or not name then
    problems[#problems + 1] = where .. ": the chosen page button or its name is not drawn"
    return
  end
  local rim = face.bottom + (face.top - face.bottom) * PAGE_BUTTON_RIM
  if name.bottom < rim - SLACK then
    problems[#problems + 1] = ("%s: the chosen page button's name reaches down to %.0f, on its rim, from %.0f up")
      :format(where, name.bottom, rim)
  end
end

-- A building's name rides across its window's top edge, as every pop-up's title does, whether or not a bonus
-- shows: the edge runs through the middle half of the ribbon.
local function check_ribbon(where)
  local sheet, ribbon
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find("/TribeBuild/.*Window/iframe$") then sheet = widget.rect end
    if widget.path:find("/TribeBuild/.*Window/%a+/Ribbon/[^/]*$") and widget.sliced then ribbon = widget.rect end
  end
  if not sheet or not ribbon then
    problems[#problems + 1] = where .. ": the building's window or its ribbon is not drawn"
    return
  end
  local middle, quarter = (ribbon.bottom + ribbon.top) / 2, (ribbon.top - ribbon.bottom) / 4
  if math.abs(sheet.top - middle) > quarter then
    problems[#problems + 1] = ("%s: the ribbon %s stands %.0f from the middle of the window's top edge at %.0f")
      :format(where, describe(ribbon), middle - sheet.top, sheet.top)
  end
end

local function close(path, frame)
  Drive.click(path)
  Drive.await(function() return not UI.is_open(frame) end)
end

-- The settings tick the language that the texts are in, and no other.
local function tick_language(where)
  for _, zone in ipairs({ "en_us", "zh_cn" }) do
    if (Drive.find("Settings/Sheet/" .. zone .. "/Body/Chosen") ~= nil) ~= (zone == language) then
      problems[#problems + 1] = ("%s: the button of %s is %s"):format(where, zone,
        zone == language and "not ticked" or "ticked")
    end
  end
end

-- The title, and its settings.
Drive.await(function() return Drive.find("Title/Play") end)
Drive.seconds(1.5)
stop("title")
Drive.click("Gear")
stop("title-settings")
tick_language("title-settings")
local own = language
language = chinese and "en_us" or "zh_cn"
Drive.click(language)
stop("title-settings-" .. language)
tick_language("title-settings-" .. language)
language = own
Drive.click(language)
close("Settings/Sheet/Close", "Settings")

-- The lobby's pages.
Drive.open_lobby()
stop("stage")
check_page_button("stage")
go_to(0)
stop("shop")
-- Half way, with cards passing under the awning.
Drive.drag(0.5, 0.4, 0.5, 0.52, 8)
stop("shop-scrolled")
Drive.drag(0.5, 0.3, 0.5, 0.78, 8)
stop("shop-gems")
LocalSave.SyncLoadDataStream(cjson.encode({ BrickCount = 1000 }))
go_to(2)
stop("tribe")
Drive.open_building_list()
stop("building-list")
Drive.build(2)
Drive.seconds(1)
stop("tribe-built")
Drive.open_building_list()
close("Window/List/Top/Close", "TribeBuildList")
Drive.click("BonusGemCtrl/110200/Bubble/Gem")
stop("tribe-gems")
Drive.seconds(1.5)
Drive.click("110200/Holder")
Drive.await(function() return UI.is_open("TribeBuild") end, 2)
stop("building")
check_ribbon("building")
close("Window/Child/Close", "TribeBuild")
-- A next level with a bonus, a top level with one, and a site not yet built.
for _, shown in ipairs({
  { 110102, "building-bonus", "Window/Child/Close" }, { 110103, "building-top", "Window/BuildLevelCtrl/Close" },
  { 110300, "building-site", "Window/Child/Close" },
}) do
  UI.popup("TribeBuild", shown[1])
  stop(shown[2])
  check_ribbon(shown[2])
  close(shown[3], "TribeBuild")
end
Drive.click("TribeIcon")
Drive.await(function() return UI.is_open("TribeStage") end, 2)
stop("islands")
close("Sheet/Close", "TribeStage")

go_to(1)
Drive.click("LUCKYSPIN")
stop("spin")
Drive.click("Sheet/Stop")
Drive.await_event("ZAMBRO_LUCKYSPIN_GAINITEM", 12)
stop("spin-prize")
Drive.click("Sheet/Close")
Drive.await_event("ZAMBRO_LUCKYSPIN_ONEMORE", 3)
stop("spin-again")
close("Sheet/Close", "LuckySpin")
Drive.click("SETTING")
stop("settings")
tick_language("settings")
close("Settings/Sheet/Close", "Settings")
Drive.key("back")
Drive.await(function() return UI.is_open("Leave") end)
stop("leave")
close("Sheet/Stay", "Leave")

-- The board, its tutorial, and its pop-ups.
Drive.open_board()
if Drive.settle().tutorial then
  stop("tutorial")
  check_dimmed("tutorial", CURTAINS)
  Drive.slide(1, 0, 1)
  Drive.await(function() return not Drive.board().tutorial end)
  -- Its second tip, which stays a while after the row has cleared.
  Drive.await(function() return Drive.find("Curtains/Tip/Text") and Drive.board().idle end, 3)
  stop("tutorial-rise")
  Drive.seconds(3)
end
Drive.settle()
stop("board")
-- A locked booster says when it opens.
Drive.click("CleanColorBooster")
stop("locked-booster")
Drive.await(function() return not Drive.find("Fit/Frame/LockNote/TEXT") end, 5)
Drive.key("back")
stop("pause")
check_dimmed("pause", shade("Pause"))
Drive.key("back")
Drive.await(function() return not UI.is_open("Pause") end)
-- The day's first present, once the time between presents has passed: its pop-up, and the panel that keeps it.
local BETWEEN_PRESENTS = 121
Drive.skip(BETWEEN_PRESENTS)
Drive.clear_present()
Drive.await_event("ZAMBRO_PRESENT_POPUP", 3)
stop("present")
check_dimmed("present", shade("Present"))
close("Present/Sheet/Close", "Present")
Drive.seconds(2)
stop("present-panel")
-- Enough points for some experience, which flies to the rank at the end.
while Drive.board().score < 40 do assert(not Drive.play().over) end
repeat until Drive.play(Drive.worst_move).over
Drive.await_event("ZAMBRO_PUZZLE_REVIVAL")
stop("revival")
check_dimmed("revival", shade("Revival"))
Drive.click("GiveUp", 10)
Drive.await_event("ZAMBRO_GOTO_GAMEOVER")
Drive.seconds(0.4)
stop("game-over-experience")
Drive.seconds(2.5)
stop("game-over")
check_dimmed("game-over", shade("GameOver"))

-- Home again, the desktop's own notices: a video for gems, and a purchase.
Drive.desktop_services()
Drive.click("Sheet/Home")
Drive.open_lobby()
-- The game asked for a video before the desktop answered, so it asks again.
Venrik.AdMobRequestRewardBasedVideo()
Drive.await(Ads.is_ready, 5)
Drive.click("FREEADS")
Drive.seconds(1)
stop("video")
Drive.seconds(8)
go_to(0)
Drive.click("pack_1/COST")
Drive.seconds(0.5)
stop("purchase")

assert(#problems == 0, "\n" .. table.concat(problems, "\n"))
