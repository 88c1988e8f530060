-- The lucky wheel. The game turns the disc and fills its eight slots; slot i stands i times 45 degrees on,
-- clockwise from the pointer, so that a turn of i times 45 degrees brings it under the pointer.

local lobby = require("lobby")
local palette = require("palette")
local ui = require("ui")

local art = lobby.art
local SLOTS, SLOT_RADIUS = 8, 178
-- The wheel's middle, in the sheet: the prize stands there.
local WHEEL_Y = 40
-- The game shows the prize's picture at its texture's size, which would cover the slots around; the prize's group
-- is scaled down to fit it on its plate, and its other parts are drawn larger by as much.
local PRIZE_SCALE = 0.7
local function prize_units(size) return math.floor(size / PRIZE_SCALE + 0.5) end

local function wheel_sprite(o)
  o.atlas = lobby.SPIN_ATLAS
  return ui.sprite(o)
end

local function slots()
  local made = { name = "Slots" }
  for i = 0, SLOTS - 1 do
    local angle = math.rad(i * 360 / SLOTS)
    made[#made + 1] = ui.group {
      name = "coinItem-" .. (i + 1), x = SLOT_RADIUS * math.sin(angle), y = SLOT_RADIUS * math.cos(angle),
      angle = -i * 360 / SLOTS,
      with = { { type = "NGUILazyTexture", mWidth = 80, mHeight = 80, mDepth = 4 } },
      ui.label { name = "TEXT", outline = "DarkBlue", font_size = 30, size = { 90, 36 }, y = -62, depth = 5 },
    }
  end
  return ui.group(made)
end

local function bulbs()
  local made = { name = "Bulbs" }
  for i = 0, 15 do
    local angle = math.rad(i * 360 / 16)
    local lit = i % 2 == 0
    made[#made + 1] = wheel_sprite {
      sprite = art.bulb_on, size = { 32, 32 }, x = 278 * math.sin(angle), y = 278 * math.cos(angle), depth = 8,
      with = { ui.loop { { property = "Alpha", keys = { { 0, lit and 1 or 0.3 }, { 0.5, lit and 0.3 or 1 },
        { 1, lit and 1 or 0.3 } } } } },
    }
  end
  return ui.group(made)
end

local handler = {
  type = "LuckySpinPopupHandler", coinsBoard = "Sheet/Coins", luckyReward = "Sheet/Prize/Reward",
  wheel = "Sheet/Wheel/Disc", wheelCircle = "Sheet/Wheel/Disc/Slots", probeAni = "Sheet/Wheel/Pointer",
  TopItem = "Sheet/Top", claimButton = "Sheet/Claim", stopButton = "Sheet/Stop", closeButton = "Sheet/Close",
  watchButton = "Sheet/Watch",
}

return ui.popup {
  module = "ui_lucky_spin", title_id = "text_ui.LuckySpin", size = { 660, 1000 }, with = { handler },
  ui.group {
    name = "Wheel", y = WHEEL_Y, scale = 0.92,
    wheel_sprite { name = "Stand", sprite = art.wheel_stand, size = { 300, 140 }, y = -300, depth = 2 },
    wheel_sprite { name = "Rim", sprite = art.wheel_rim, size = { 600, 600 }, depth = 2 },
    bulbs(),
    ui.group {
      name = "Disc",
      wheel_sprite { sprite = art.wheel_disc, size = { 520, 520 }, depth = 3 },
      slots(),
    },
    wheel_sprite { name = "Hub", sprite = art.wheel_hub, size = { 150, 156 }, depth = 6 },
    wheel_sprite { name = "Pointer", sprite = art.wheel_pointer, size = { 80, 112 }, y = 270, depth = 9 },
  },
  ui.group {
    name = "Top", y = 390,
    -- Tall enough for the prize's icon, which the game sets 80 high at the tag's left.
    ui.box { sprite = "tag", size = { 264, 96 }, depth = 10 },
    ui.picture { name = "COIN", size = { 72, 72 }, depth = 11 },
    ui.label { text_id = "text_ui.SpinWon", colour = palette.white, font_size = 30, size = { 120, 40 }, x = 30,
      depth = 11 },
  },
  -- The prize and its count under it, on a plate over the slots' counts.
  ui.group {
    name = "Prize", y = WHEEL_Y, scale = PRIZE_SCALE,
    ui.panel {
      name = "Reward", depth = 5,
      wheel_sprite { name = "Rays", sprite = art.rays, size = { prize_units(420), prize_units(420) }, depth = 1,
        with = { ui.loop { { property = "Rotation", keys = { { 0, 0 }, { 8, -360 } } } } } },
      wheel_sprite {
        name = "Plate", sprite = art.prize_plate, size = { prize_units(256), prize_units(256) }, depth = 2,
      },
      ui.picture { name = "GOLD", size = { 160, 160 }, y = prize_units(22), depth = 3 },
      ui.label {
        name = "TEXT", outline = "Orange", font_size = prize_units(48), size = { prize_units(180), prize_units(56) },
        y = prize_units(-66), depth = 4,
      },
    },
  },
  ui.button { name = "Stop", text_id = "text_ui.SpinStop", style = "orange", size = { 340, 116 }, y = -400 },
  ui.button { name = "Claim", text_id = "text_ui.SpinClaim", style = "green", size = { 340, 116 }, y = -400 },
  ui.button { name = "Watch", text_id = "text_ui.SpinAgain", icon = "video", style = "green", size = { 400, 116 },
    y = -400 },
  ui.panel { name = "Coins", layer = "Dialog", depth = 20 },
}
