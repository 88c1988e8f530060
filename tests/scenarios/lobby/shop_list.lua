-- options: --size 480x800
-- options: --size 720x1280
-- options: --size 1080x2340
-- options: --size 1536x2048
-- The shop's list goes under the awning at its top and under the page bar at its foot, so that no straight cut
-- shows in the sky between: however far it is scrolled, the edges at which its view clips it lie within those two.
-- At rest at its start, nothing of it stands behind the counters under the awning.

local SLACK = 1.5
local LIST = "0Shop/SvSets/View/Grid/"

local function look()
  local seen = { list = {}, counters = {} }
  for _, widget in ipairs(Drive.widgets()) do
    if Drive.ends_with(widget.path, "0Shop/DrawControl/Top/Awning") then seen.awning = widget.rect end
    if Drive.ends_with(widget.path, "Lobby/MonoView/Bottom/Bar") then seen.bar = widget.rect end
    if widget.path:find("0Shop/DrawControl/TopRight/", 1, true) then table.insert(seen.counters, widget.rect) end
    if widget.path:find(LIST, 1, true) and widget.clip then table.insert(seen.list, widget) end
  end
  assert(seen.awning and seen.bar and #seen.list > 0, "the shop is not drawn")
  return seen
end

local function check_edges(where)
  local seen = look()
  local clip = seen.list[1].clip
  if clip.top < seen.awning.bottom - SLACK or clip.top > seen.awning.top + SLACK then
    error(("%s: the list is cut at %.0f, outside the awning's %.0f-%.0f"):format(where, clip.top, seen.awning.bottom,
      seen.awning.top))
  end
  if clip.bottom < seen.bar.bottom - SLACK or clip.bottom > seen.bar.top + SLACK then
    error(("%s: the list is cut at %.0f, outside the page bar's %.0f-%.0f"):format(where, clip.bottom,
      seen.bar.bottom, seen.bar.top))
  end
  return seen
end

local function check_clear_of_counters(where)
  local seen = check_edges(where)
  local counters = math.huge
  for _, rect in ipairs(seen.counters) do counters = math.min(counters, rect.bottom) end
  for _, widget in ipairs(seen.list) do
    local top = math.min(widget.rect.top, widget.clip.top)
    if top > counters + SLACK and widget.rect.bottom < widget.clip.top then
      error(("%s: %s stands behind the counters, up to %.0f over %.0f"):format(where, widget.path, top, counters))
    end
  end
end

Drive.open_lobby()
Drive.go_to_page(0)
Drive.seconds(0.5)
check_clear_of_counters("at rest")

-- Short drags, until they leave a card cut by the top edge.
local function is_cut()
  for _, widget in ipairs(check_edges("scrolled").list) do
    if widget.rect.top > widget.clip.top and widget.rect.bottom < widget.clip.top then return true end
  end
end
local drags = 0
repeat
  Drive.drag(0.5, 0.4, 0.5, 0.46, 8)
  drags = drags + 1
until is_cut() or drags == 10
assert(is_cut(), "the drags left nothing cut at the list's top")

Drive.drag(0.5, 0.2, 0.5, 0.9, 8)
Drive.drag(0.5, 0.2, 0.5, 0.9, 8)
Drive.seconds(1)
assert(Drive.find("gems_5/COST"), "the drags did not bring the list's end up")
check_edges("at the end")
