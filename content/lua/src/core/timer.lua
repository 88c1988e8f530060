-- Work for later frames.

local PER_FRAME, AFTER_LATE_UPDATES = 0, 1

_G.Timer = {}

-- Calls `step` in every frame until it returns false or nothing.
function Timer.every_frame(step)
  Venrik._Internal_CreateTimer(step, "every_frame", PER_FRAME)
end

-- Calls `step` in every frame after its late updates, once tweens and drags have moved what they move, until it
-- returns false or nothing.
function Timer.every_late_frame(step)
  Venrik._Internal_CreateTimer(step, "every_late_frame", AFTER_LATE_UPDATES)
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
