-- Work for later frames.

local PER_FRAME = 0

_G.Timer = {}

-- Calls `step` in every frame until it returns false or nothing.
function Timer.every_frame(step)
  Venrik._Internal_CreateTimer(step, "every_frame", PER_FRAME)
end

-- Calls `action` once, after that much game time.
function Timer.after(seconds, action)
  local due = Engine.Time.time + seconds
  Timer.every_frame(function()
    if Engine.Time.time < due then return true end
    action()
  end)
end

-- Calls `action` once, in the next frame after this one's late updates.
function Timer.next_frame(action)
  local frame = Engine.Time.frameCount
  Timer.every_frame(function()
    if Engine.Time.frameCount <= frame then return true end
    action()
  end)
end
