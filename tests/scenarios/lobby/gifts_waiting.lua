-- options: --size 480x800
-- options: --size 1080x2340
-- The stage's two gifts of gems look alike while they wait: the daily gift, once taken, is muted under its clock as
-- the free gems beside it are under theirs, and takes its colours again once the next day's gift is there. What a
-- gift gave is said on its caption where the player can read it: no gem of its burst covers the note while it shows.
local GIFTS = { BONUS = 503, FREEADS = 504 } -- their rows of the table "define"

local function define(id) return tonumber(lua_mb.Get("define")[id].value) end

local function shown(pattern)
  for _, widget in ipairs(Drive.widgets()) do
    if widget.path:find(pattern) then return widget end
  end
end

local function crosses(a, b) return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top end

-- Frame by frame, until the note has come and gone: how long it showed, and whether a flying gem covered it then.
local function watch_note(button)
  local note = Text.get("text_ui.GemsWon", define(GIFTS[button]))
  local said, covered = 0, false
  for _ = 1, 8 * 60 do
    Drive.frames(1)
    local caption = shown("/" .. button .. "/Body/Caption$")
    if caption.text == note then
      said = said + 1 / 60
      for _, widget in ipairs(Drive.widgets()) do
        if widget.path:find("CurrencyFlyGold") and crosses(widget.rect, caption.rect) then covered = true end
      end
    end
  end
  return said, covered
end

local function icon_of(button)
  return shown("/" .. button .. "/Body/Icon$").sprite
end

local function today() return math.floor(os.time() / (24 * 60 * 60)) end

-- Taken earlier today, the gift is muted from the moment the page shows.
Save.data().BonusDay = today()
Save.write()
Drive.load_ad()
Drive.open_lobby()
assert(icon_of("BONUS"):find("_muted$"), "the gift taken today shows as " .. icon_of("BONUS"))
local taken = icon_of("BONUS")

-- The next day, as if the player came back then, it takes its colours again.
Save.data().BonusDay = today() - 1
Drive.seconds(1.1)
local bright = icon_of("BONUS")
assert(bright ~= taken, "the next day's gift stays muted")
expect.same(shown("/BONUS/Body/Caption$").text, Text.get("text_ui.DailyBonus"))

Drive.click("BONUS")
local said, covered = watch_note("BONUS")
assert(said > 3, ("the daily gift's note showed for %.1f s"):format(said))
assert(not covered, "the daily gift's gems covered its note")

Drive.click("FREEADS")
Drive.watch_ad(true)
said, covered = watch_note("FREEADS")
assert(said > 3, ("the free gems' note showed for %.1f s"):format(said))
assert(not covered, "the free gems' gems covered their note")

-- Both wait now, each muted under its clock, in its outline.
for button, clock in pairs({ BONUS = "^%d%d:%d%d:%d%d$", FREEADS = "^%d%d:%d%d$" }) do
  local caption = shown("/" .. button .. "/Body/Caption$")
  assert(caption.text:find(clock), button .. " shows no clock: " .. caption.text)
  expect.same(caption.shading, "TextOutline")
end
expect.same(shown("/FREEADS/Body$").sprite, "round_muted")
expect.same(icon_of("BONUS"), taken)
-- A tap on the taken gift gives nothing, and leaves it muted.
local gems = Save.gems()
Drive.click("BONUS")
Drive.seconds(3)
expect.same(Save.gems(), gems)
expect.same(icon_of("BONUS"), taken)
expect.no_errors()
