-- The desktop's notices stay solid for as long as any of them is on the screen, whatever showed before: the
-- receipt after a video has ended, the receipt that replaces the video's notice while it shows, and a receipt
-- that replaces another as that one leaves. Faded, a card let the page show through its words.
-- options: --size 720x1280
-- options: --size 1536x2048
Drive.desktop_services()
Drive.open_lobby()
Drive.go_to_page(0)
Venrik.AdMobInstall(function() end)
Venrik.AdMobReset("app", "banner", "interstitial", "video", 0)

local CARD = "DesktopNotices/Message/Card"
local SOLID = { [CARD] = true, [CARD .. "/Title"] = true, [CARD .. "/Body"] = true }

-- The card's widgets drawn in this frame, by the end of their paths below the card.
local function card()
  local found = {}
  for _, widget in ipairs(Drive.widgets()) do
    local at = widget.path:find(CARD, 1, true)
    if at then found[widget.path:sub(at)] = widget end
  end
  return found
end

local function on_screen(rect)
  return rect.right > 0 and rect.left < Engine.Screen.width and rect.top > 0 and rect.bottom < Engine.Screen.height
end

local function whole_on_screen(rect)
  return rect.left >= 0 and rect.right <= Engine.Screen.width and rect.bottom >= 0 and rect.top <= Engine.Screen.height
end

-- Runs frame by frame until the receipt has gone, checking every frame in which any of the card shows, and
-- returns for how many frames the receipt stood whole on the screen. After that many frames, if given, it
-- calls `later`.
local function watch_receipt(case, frames, later)
  local whole = 0
  local seen = false
  for frame = 1, 60 * 8 do
    Drive.frames(1)
    if frame == frames then later() end
    local widgets = card()
    local title = widgets[CARD .. "/Title"]
    if title and title.text == "Purchase complete" then seen = true end
    if seen and not widgets[CARD] then return whole end
    for path, widget in pairs(widgets) do
      if SOLID[path] and on_screen(widget.rect) and widget.alpha < 0.999 then
        error(("%s: %s shows at alpha %.3f"):format(case, path, widget.alpha))
      end
    end
    if seen and widgets[CARD] and whole_on_screen(widgets[CARD].rect) then whole = whole + 1 end
  end
  error(case .. ": the receipt did not come and go")
end

local function watch_video()
  Venrik.AdMobRequestRewardBasedVideo()
  Drive.seconds(1)
  Drive.events()
  Venrik.AdMobShowRewardBasedVideo()
end

-- A receipt shows for 2 s, and some frames of it go to coming and leaving.
local SHOWN = 2 * 60 - 2

watch_video()
Drive.await_event("ADMOB_REWARD_GET", 5)
Drive.seconds(1)
Venrik.BuyItem("gems_1")
expect.same(watch_receipt("after the video") >= SHOWN, true)

watch_video()
Drive.seconds(0.5)
Venrik.BuyItem("gems_1")
expect.same(watch_receipt("during the video") >= SHOWN, true)

-- The second receipt comes as the first leaves, and stays its whole time.
Venrik.BuyItem("gems_1")
local whole = watch_receipt("after another receipt", 60 * 2.3, function() Venrik.BuyItem("gems_1") end)
expect.same(whole >= 60 * 2.3 + SHOWN, true)
expect.no_errors()
