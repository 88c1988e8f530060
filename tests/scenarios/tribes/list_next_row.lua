-- options: --size 720x1280
-- options: --size 1080x2340
-- The building list opens on what is left to build: the first row whose building is not at its top level shows
-- whole within the list's clip, clear of its soft edges, and the list goes no further than its ends; a list whose
-- rows are all done, or whose next row shows already, stays at its top. So it is when the list opens and when it is
-- filled again while open. The last building of a six-building island can then be built from the list by touch as
-- it opens. The pictures go to $ZAMBRO_SHOTS, if it is set.

local SIX, FIVE, FROST, OTHER = 150, 130, 140, 110
local folder = os.getenv("ZAMBRO_SHOTS")
local size = Engine.Screen.width .. "x" .. Engine.Screen.height
-- Screen pixels that a row's edge may stand beyond the clip's, as the scroll view moves by whole units.
local SLACK = 1

-- Each island with as many of its first buildings at their top level, the others not built; and whether its list
-- stays at its top.
local CASES = {
  { tribe = SIX, done = 0, at_top = true },
  { tribe = SIX, done = 3, at_top = true },
  { tribe = SIX, done = 4, at_top = false },
  { tribe = SIX, done = 5, at_top = false },
  { tribe = SIX, done = 6, at_top = true },
  { tribe = FROST, done = 5, at_top = false },
  { tribe = FIVE, done = 4, at_top = false },
}

local function island_parent() return TribeManager.GetScrollCtrl().GO_parent.GO_parent.GO_parent end

-- The map is laid out afresh from the progress, as when the player comes to the island from another.
local function show(tribe, done)
  local progress = Tribes.progress(tribe)
  for i, building in ipairs(Tribes.buildings(tribe)) do
    progress[tostring(building.id)] = i <= done and building.top or nil
  end
  Save.write()
  local parent = island_parent()
  Save.data().Tribe = OTHER
  Tribes.place(parent)
  Save.data().Tribe = tribe
  Tribes.place(parent)
end

-- The rows' backs on the screen, by row, and the part of the list's clip that shows them whole, within the soft
-- edges that fade a row scrolled past them.
local function rows_on_screen()
  local rows, clip = {}, nil
  for _, widget in ipairs(Drive.widgets()) do
    local row = widget.path:match("/Rows/Row(%d+)/Back$")
    if row then rows[tonumber(row)], clip = widget.rect, widget.clear end
  end
  return rows, clip
end

local function check(case, how)
  local what = ("island %d with %d done, %s"):format(case.tribe, case.done, how)
  local rows, clip = rows_on_screen()
  local count = #Tribes.buildings(case.tribe)
  expect.same(#rows, count)
  if folder then Drive.screenshot(("%s/%s-%d-%d-%s.png"):format(folder, size, case.tribe, case.done, how)) end
  local first, last = rows[1], rows[count]
  if first.top < clip.top - SLACK or last.bottom > clip.bottom + SLACK then
    error(("%s: the list is pulled past its end (rows %g to %g, clip %g to %g)"):format(
      what, first.top, last.bottom, clip.top, clip.bottom))
  end
  local next_row = case.done + 1
  local row = rows[next_row]
  if row and (row.bottom < clip.bottom - SLACK or row.top > clip.top + SLACK) then
    error(("%s: row %d is not wholly in view (%g to %g, clip %g to %g)"):format(
      what, next_row, row.top, row.bottom, clip.top, clip.bottom))
  end
  local is_at_top = math.abs(first.top - clip.top) <= SLACK
  if is_at_top ~= case.at_top then
    error(("%s: the list %s at its top"):format(what, is_at_top and "stays" or "does not stay"))
  end
end

-- The last building of a six-building island goes up by touch from its list as it opens, from the first screen.
local last = Drive.finish_island(SIX)
expect.same(last.id, Tribes.buildings(SIX)[6].id)
-- It is the last island: its celebration ends with its gem collected.
Drive.await(function() return Tribes.progress(SIX)[tostring(last.id)] < 1000 end)
Drive.seconds(1)

for i, case in ipairs(CASES) do
  -- Filled again while it stays open, from the case before.
  if i > 1 then
    show(case.tribe, case.done)
    uGUI.SendNGUIEvent("TRIBE_CHANGED")
    Drive.frames(2)
    check(case, "refilled")
    UI.close("TribeBuildList")
    Drive.await(function() return not UI.is_open("TribeBuildList") end, 2)
  end
  show(case.tribe, case.done)
  Drive.open_building_list()
  Drive.seconds(1)
  check(case, "opened")
end
UI.close("TribeBuildList")
Drive.await(function() return not UI.is_open("TribeBuildList") end, 2)

-- A drag scrolls the list wherever in it the finger starts: on a row, between two rows, or on a row's button.
show(SIX, 0)
Drive.open_building_list()
Drive.seconds(1)
local function button_of(row) return Drive.widget(("/Rows/Row%d/BUTTON/Body/Face"):format(row)).rect end
local width, height = Engine.Screen.width, Engine.Screen.height
for _, start in ipairs({ "row", "gap", "button" }) do
  local rows = rows_on_screen()
  local button = button_of(2)
  -- Beside the row's picture, clear of its button.
  local x = rows[2].left + 0.2 * (rows[2].right - rows[2].left)
  local y = (rows[2].top + rows[2].bottom) / 2
  if start == "gap" then y = (rows[2].bottom + rows[3].top) / 2 end
  if start == "button" then x, y = (button.left + button.right) / 2, (button.top + button.bottom) / 2 end
  local before = rows[1].top
  Drive.drag(x / width, y / height, x / width, (y + 0.1 * height) / height, 10)
  local moved = rows_on_screen()[1].top - before
  if moved < 0.02 * height then error(("a drag that starts on a %s does not scroll the list"):format(start)) end
  Drive.drag(x / width, (y + 0.1 * height) / height, x / width, y / height - 0.3, 10)
end

-- The close button's foot reaches into the list's clip, over the catcher behind the rows: a tap there closes too.
local close = Drive.widget("Window/List/Top/Close/Body").rect
local clip = Drive.widget("/Rows/Row1/Back").clip
if close.bottom >= clip.top then error("the close button no longer reaches into the list's clip") end
Drive.tap((close.left + math.min(close.right, clip.right)) / 2, (close.bottom + clip.top) / 2)
Drive.await(function() return not UI.is_open("TribeBuildList") end, 2)
expect.no_errors()
