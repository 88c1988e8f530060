-- The mage: a jointed figure some 150 units tall, with her feet at the origin.

local art = require("art")
local fx = require("fx")
local ui = require("ui")

-- Her own atlas, small, so that the lobby, which shows her, need not load the board's large one.
local mage = { ATLAS = "ui/mage" }

local COLOURS = {
  robe = "#2ec4b6", shade = "#1c8f96", gold = "#ffc93c", skin = "#ffe0c2", hair = "#ff8c42", ink = "#3a2b5f",
}

-- All are drawn in one frame of reference, y downwards. `box` is left, top, width and height.
local PARTS = {
  Body = { joint = { 0, 0 }, box = { -34, -62, 68, 68 }, [[
    <ellipse cx="-10" cy="0" rx="9" ry="5" fill="$ink"/><ellipse cx="10" cy="0" rx="9" ry="5" fill="$ink"/>
    <path d="M-30-6Q-25-40-12-59H12Q25-40 30-6Q0 4-30-6z" fill="$robe"/>
    <path d="M12-59Q25-40 30-6Q21-3 13-2Q17-34 6-59z" fill="$shade" opacity=".6"/>
    <path d="M-29-7Q0 3 29-7" fill="none" stroke="$gold" stroke-width="5" stroke-linecap="round"/>
    <path d="M-15-56Q0-38 15-56" fill="#fff6e5"/><circle cy="-43" r="4.5" fill="$gold"/>]] },
  Head = { joint = { 0, -54 }, box = { -38, -104, 76, 60 }, [[
    <g fill="#e56f2e"><ellipse cy="-77" rx="30" ry="26"/><circle cx="-27" cy="-57" r="10"/>
      <circle cx="27" cy="-57" r="10"/></g>
    <ellipse cy="-73" rx="25" ry="21" fill="$skin"/>
    <path d="M-27-74Q-28-100 0-100T27-74Q16-78 9-88Q-6-78-27-74z" fill="$hair"/>
    <g fill="#ff8d8d" opacity=".6"><circle cx="-17" cy="-65" r="4.5"/><circle cx="17" cy="-65" r="4.5"/></g>]] },
  Calm = { joint = { 0, -71 }, box = { -20, -82, 40, 28 }, [[
    <g fill="$ink"><ellipse cx="-10" cy="-72" rx="3.6" ry="5"/><ellipse cx="10" cy="-72" rx="3.6" ry="5"/></g>
    <g fill="#fff"><circle cx="-11" cy="-74" r="1.5"/><circle cx="9" cy="-74" r="1.5"/></g>
    <path d="M-4-63q4 4 8 0" fill="none" stroke="$ink" stroke-width="2" stroke-linecap="round"/>]] },
  Happy = { joint = { 0, -71 }, box = { -20, -82, 40, 28 }, [[
    <path d="M-15-70q5-8 10 0M5-70q5-8 10 0" fill="none" stroke="$ink" stroke-width="2.6" stroke-linecap="round"/>
    <path d="M-6-65H6a6 8 0 0 1-12 0z" fill="#b5324f"/>]] },
  Sad = { joint = { 0, -71 }, box = { -20, -82, 40, 28 }, [[
    <path d="M-15-71q5 4 10-2M5-73q5 6 10 2M-4-60q4-4 8 0" fill="none" stroke="$ink" stroke-width="2.4"
      stroke-linecap="round"/><path d="M14-69q7 10 0 10t0-10z" fill="#6cc4ff"/>]] },
  Hat = { joint = { 0, -92 }, box = { -44, -148, 88, 68 }, [[
    <ellipse cy="-92" rx="42" ry="9" fill="$shade"/>
    <path d="M-24-95Q-14-128 4-141Q22-147 32-128Q20-133 15-127Q19-110 24-95Q0-87-24-95z" fill="$robe"/>
    <path d="M-22-99Q0-92 22-99" fill="none" stroke="$gold" stroke-width="7"/>
    <circle cx="33" cy="-126" r="5" fill="$gold"/>
    <path d="M0-124l2 6 6 2-6 2-2 6-2-6-6-2 6-2z" fill="#fff"/>]] },
  Arm = { joint = { -14, -49 }, box = { -42, -56, 36, 36 }, [[
    <circle cx="-32" cy="-30" r="6" fill="$skin"/><path d="M-13-55L-35-39l11 11L-8-45z" fill="$shade"/>]] },
  StaffArm = { joint = { 14, -49 }, box = { 6, -112, 60, 112 }, art.halo("light", "#ff9be0", 0.9) .. [[
    <path d="M33-4L46-84" stroke="#b07a48" stroke-width="4.5" stroke-linecap="round"/>
    <circle cx="38" cy="-35" r="6" fill="$skin"/><path d="M13-55L37-44l-8 14L8-45z" fill="$shade"/>
    <circle cx="47" cy="-92" r="18" fill="url(#light)"/><circle cx="47" cy="-92" r="8.5" fill="#ff7ad1"/>
    <circle cx="44.5" cy="-95" r="3" fill="#fff"/>]] },
}

-- Adds her pictures to her atlas.
function mage.draw()
  for name, part in pairs(PARTS) do
    local left, top, width, height = unpack(part.box)
    local body = ('<g transform="translate(%d %d)">%s</g>'):format(-left, -top, part[1])
    pack.sprite(mage.ATLAS, "mage" .. name, art.svg(width, height, body, COLOURS),
      { scale = 4, pivot = { (part.joint[1] - left) / width, 1 - (part.joint[2] - top) / height } })
  end
end

-- A track through evenly spaced values.
local function track(path, property, seconds, ...)
  local values, keys = { ... }, {}
  for i, value in ipairs(values) do keys[i] = { seconds * (i - 1) / (#values - 1), value } end
  return { path = path, property = property, keys = keys }
end

local function emotion(name, face, tracks)
  for _, other in ipairs({ "Calm", "Happy", "Sad" }) do
    local is_shown = other == face and 1 or 0
    tracks[#tracks + 1] = track("Body/Head/" .. other, "Active", 0.1, is_shown, is_shown)
  end
  return { name = name, blend = 0.15, clip = { type = "AnimationClip", mLoop = name == "idle", mTracks = tracks } }
end

local function emotions()
  local blink = { { 0, 1, 1 }, { 2.6, 1, 1 }, { 2.7, 1, 0.2 }, { 2.8, 1, 1 } }
  return {
    emotion("idle", "Calm", {
      track("Body", "Scale", 3, 1, 1.025, 1), track("Body/Head", "Rotation", 3, -3, 3, -3),
      track("Body/Head/Hat", "Rotation", 3, 2, -3, 2), track("Body/StaffArm", "Rotation", 3, 0, -5, 0),
      { path = "Body/Head/Calm", property = "Scale", keys = blink },
    }),
    emotion("standby", "Happy", {
      track("Body/Arm", "Rotation", 1.4, 0, -100, -65, -100, -65, -100, 0),
      track("Body/Head", "Rotation", 1.4, 0, -9, -9, 0),
    }),
    emotion("win", "Happy", {
      track("Body", "Y", 1.8, 0, 20, 0, 20, 0, 12, 0), track("Body/Head/Hat", "Rotation", 1.8, 0, 10, -8, 10, -8, 4, 0),
      track("Body/Arm", "Rotation", 1.8, 0, -105, -80, -105, -80, -105, 0),
      track("Body/StaffArm", "Rotation", 1.8, 0, -22, 8, -22, 8, -22, 0),
    }),
    emotion("failed", "Sad", {
      track("Body/Head", "Rotation", 2.4, 0, 14, 9, 14, 12), track("Body/Head/Hat", "Rotation", 2.4, 0, 12, 16, 16),
      track("Body/Arm", "Rotation", 2.4, 0, 30, 30, 30), track("Body/StaffArm", "Rotation", 2.4, 0, -18, -24, -24),
    }),
  }
end

-- The figure, with the animations "idle", "standby", "win" and "failed", on the sorting `layer`.
function mage.figure(o)
  local function limb(name, parent, order, more)
    local joint, origin = PARTS[name].joint, PARTS[parent].joint
    more = more or {}
    more.name, more.layer, more.order = name, o.layer, order
    more.picture = fx.atlas_picture(mage.ATLAS, "mage" .. name)
    more.x, more.y = joint[1] - origin[1], origin[2] - joint[2]
    return fx.sprite(more)
  end
  o.with = { { type = "Animator", mController = { type = "AnimatorController", mStates = emotions() } } }
  o[#o + 1] = limb("Body", "Body", 11, {
    limb("Arm", "Body", 10, { ui.group { name = "RigHandR", x = -18, y = -19 } }),
    limb("StaffArm", "Body", 15, { ui.group { name = "bone20", x = 33, y = 43 } }),
    limb("Head", "Body", 12, {
      limb("Calm", "Head", 13), limb("Happy", "Head", 13, { active = false }),
      limb("Sad", "Head", 13, { active = false }), limb("Hat", "Head", 14),
    }),
  })
  return ui.group(o)
end

return mage
