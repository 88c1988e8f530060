-- The calls of `Drive` that let the game run. Each yield is one frame.

local FRAMES_PER_SECOND = 60
local DEFAULT_PATIENCE = 10

local function frames_in(seconds)
  return math.ceil(seconds * FRAMES_PER_SECOND - 1e-6)
end

function Drive.frames(count)
  for _ = 1, count or 1 do
    coroutine.yield()
  end
end

function Drive.seconds(seconds)
  Drive.frames(frames_in(seconds))
end

-- Returns what the test returned.
function Drive.await(test, seconds)
  seconds = seconds or DEFAULT_PATIENCE
  local frames_left = frames_in(seconds)
  local result = test()
  while not result do
    if frames_left <= 0 then
      error(("still waiting after %g seconds"):format(seconds), 2)
    end
    frames_left = frames_left - 1
    coroutine.yield()
    result = test()
  end
  return result
end

function Drive.await_scene()
  Drive.await(function() return not Venrik.SceneLoad_IsLoading() end, 60)
end
