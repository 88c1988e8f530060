-- The map's effects, a building's dust and sparkles and an island's confetti, are drawn over the map and under a
-- window opened over it at once: the building list, or the islands' list. Before, they fell over the windows'
-- names and buttons.

-- Whether something of the map's effects was drawn in the last frame; fails if a piece of it came after a piece of
-- the open window.
local function effects_under(window)
  local first_of_window, last_effect
  for index, piece in ipairs(Drive.pictured()) do
    if piece.path:find("/" .. window .. "/", 1, true) then
      first_of_window = first_of_window or index
    elseif piece.path:find("/eff_", 1, true) or piece.path:find("/PS_SANJIAO/", 1, true) then
      last_effect = index
    end
  end
  assert(first_of_window, window .. " draws nothing")
  if last_effect and last_effect > first_of_window then error("an effect is drawn over " .. window) end
  return last_effect ~= nil
end

local function watch(window, seconds)
  local seen = 0
  for _ = 1, seconds * 60 do
    Drive.frames(1)
    if effects_under(window) then seen = seen + 1 end
  end
  assert(seen > 0, "no effect showed while " .. window .. " was open")
end

local function close(window)
  UI.close(window)
  Drive.await(function() return not UI.is_open(window) end, 2)
end

-- An island's confetti, under both lists.
Drive.finish_island(110)
Drive.open_building_list()
watch("TribeBuildList", 0.5)
close("TribeBuildList")
Drive.click("TribeIcon")
Drive.await(function() return UI.is_open("TribeStage") end, 2)
watch("TribeStage", 0.5)
close("TribeStage")

-- A building of the next island just built, and the list opened again over its dust.
Drive.await(function() return Drive.shows_island(120) end, 15)
Drive.open_building_list()
Drive.click("Rows/Row1/BUTTON")
Drive.await_event("TRIBE_BUILDING_COMPLETE", 2)
Drive.await(function() return not UI.is_open("TribeBuildList") end, 2)
Drive.open_building_list()
watch("TribeBuildList", 0.5)
expect.no_errors()
