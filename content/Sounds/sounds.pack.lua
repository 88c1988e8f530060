-- Every sound of the sound table. The tuned ones keep to C major pentatonic, so any of them go together.

local SCALE = { 0, 2, 4, 7, 9 }
local MIDDLE_C = 261.63

-- The frequency of a step of the scale; 0 is middle C, and 5 an octave above it.
local function pitch(step)
  return MIDDLE_C * 2 ^ (math.floor(step / #SCALE) + SCALE[step % #SCALE + 1] / 12)
end

-- Each of these gives layers of a recipe.

local function struck(at, seconds, source, gain)
  return ("at %.3f synth %.3f %s fade l 0.004 %.3f %.3f gain %d"):format(at, seconds, source, seconds,
    seconds - 0.005, gain)
end

local function bell(at, step, seconds, gain)
  return struck(at, seconds, ("sine %.2f"):format(pitch(step)), gain) .. "\n"
    .. struck(at, seconds / 2, ("sine %.2f"):format(pitch(step) * 3), gain - 16)
end

local function sweep(at, seconds, wave, from, to, gain)
  return struck(at, seconds, ("%s %d/%d"):format(wave, from, to), gain)
end

local function noise(at, seconds, filter, gain)
  return struck(at, seconds, "pinknoise " .. filter, gain)
end

local function swell(at, seconds, source, gain)
  return ("at %.3f synth %.3f %s fade h %.3f %.3f %.3f gain %d"):format(at, seconds, source, seconds * 0.4, seconds,
    seconds * 0.55, gain)
end

local function run(at, spacing, steps, seconds)
  local notes = {}
  for i, step in ipairs(steps) do
    notes[i] = bell(at + (i - 1) * spacing, step, seconds, -10)
  end
  return table.concat(notes, "\n")
end

local function sound(name, peak, layers)
  pack.sound("./" .. name, table.concat(layers, "\n") .. ("\nmaster pad 0 0.12 reverb 22 norm %d"):format(peak))
end

sound("button_click", -12, { sweep(0, 0.12, "sine", 520, 780, -6) })
sound("popup_open", -10, { sweep(0, 0.22, "sine", 330, 700, -6), bell(0.08, 8, 0.4, -12) })
sound("game_start", -7, { run(0, 0.1, { 3, 5, 7, 8, 10 }, 0.8) })

sound("brick_move", -10, { sweep(0, 0.16, "triangle", 420, 300, -6), noise(0, 0.06, "bandpass 1800 900", -8) })
sound("brick_return", -14, { sweep(0, 0.18, "triangle", 260, 190, -6) })
sound("bricks_fall", -9, { sweep(0, 0.26, "sine", 190, 70, -4), noise(0, 0.1, "lowpass 900", -8) })
sound("brick_break_1", -10, { noise(0, 0.35, "bandpass 1500 1200", -3), sweep(0, 0.16, "triangle", 500, 220, -12) })
sound("brick_break_2", -10, { noise(0, 0.3, "bandpass 2400 1500", -3), sweep(0, 0.16, "triangle", 640, 300, -12) })
sound("row_clear", -7, { run(0, 0.045, { 5, 7, 8, 10 }, 0.45), noise(0, 0.3, "highpass 5000", -16) })
sound("goal_count", -13, { bell(0, 13, 0.25, -6) })
sound("bonus_gems", -8, { run(0, 0.06, { 12, 14, 13, 15 }, 0.4) })
sound("board_crash", -5, {
  noise(0, 1.6, "lowpass 500", -2), sweep(0, 1.4, "sine", 130, 40, -8), run(0.2, 0.22, { 4, 2, 1, -1 }, 0.9),
})

-- Each combo starts a step above the last.
for combo = 1, 9 do
  sound("combo_" .. combo, -7, { run(0, 0.07, { combo + 2, combo + 4, combo + 7 }, 0.6) })
end

sound("electric_blast", -8, {
  struck(0, 0.7, "sawtooth 900/110 tremolo 42 90 lowpass 3200", -8), noise(0, 0.6, "highpass 2500 tremolo 30 90", -6),
})
sound("booster_electric", -7, {
  swell(0, 0.6, "sawtooth 110/880 tremolo 36 80 lowpass 2600", -12), noise(0.45, 0.9, "lowpass 2200", -2),
})
sound("booster_colour", -8, {
  swell(0, 1.2, "sine 262/1047 tremolo 12 50", -14), run(0.1, 0.11, { 5, 6, 7, 8, 9, 10, 12 }, 0.6),
})
sound("wrench_start", -10, { swell(0, 0.45, "pinknoise bandpass 1100 700", -3), bell(0.25, 3, 0.4, -14) })
sound("wrench_strike", -8, {
  struck(0, 0.45, "sine 1245", -10), struck(0, 0.3, "sine 1960", -13), noise(0, 0.08, "highpass 1500", -4),
})
sound("hammer_hit", -6, { sweep(0, 0.4, "sine", 160, 50, -3), noise(0, 0.2, "lowpass 1600", -4) })

sound("present_open", -9, { sweep(0, 0.2, "sine", 300, 1200, -8), run(0.1, 0.05, { 10, 12 }, 0.35) })
sound("present_arrive", -9, { run(0, 0.12, { 8, 10 }, 0.7) })
sound("reward", -6, { run(0, 0.09, { 5, 7, 8 }, 0.5), run(0.3, 0, { 7, 8, 10 }, 1.3) })

sound("building_smoke", -9, {
  swell(0, 0.8, "pinknoise lowpass 1000", -8), sweep(0.05, 0.14, "triangle", 360, 240, -6),
  sweep(0.3, 0.14, "triangle", 400, 260, -6), sweep(0.55, 0.14, "triangle", 360, 240, -6),
})
sound("building_level_up", -7, { swell(0, 0.5, "pinknoise lowpass 1400", -14), run(0.1, 0.1, { 0, 3, 5, 7, 10 }, 0.9) })

-- The wheel's ticks come further and further apart.
local ticks, moment = {}, 0
for tick = 1, 24 do
  ticks[tick] = sweep(moment, 0.06, "triangle", 1100, 700, -8)
  moment = moment + 0.05 + tick * 0.005
end
sound("wheel_spin", -12, ticks)

-- Four slow bars: a soft chord under a music-box tune.
local BEAT = 0.5
local BARS = {
  { chord = { -5, -2, 2 }, tune = { 5, 7, 8, false, 7, false, 5, false } },
  { chord = { -6, -3, 0 }, tune = { 4, 5, 7, false, 9, 8, 7, false } },
  { chord = { -4, -1, 1 }, tune = { 6, false, 9, 8, 6, false, 4, false } },
  { chord = { -7, -2, 1 }, tune = { 3, 6, 8, false, 7, 6, false, false } },
}
local music = {}
for number, bar in ipairs(BARS) do
  local start = (number - 1) * #bar.tune * BEAT
  for _, step in ipairs(bar.chord) do
    music[#music + 1] = swell(start, 5.5, ("triangle %.2f lowpass 700"):format(pitch(step)), -24)
  end
  for beat, step in ipairs(bar.tune) do
    if step then music[#music + 1] = bell(start + (beat - 1) * BEAT, step, 2, -20) end
  end
end
music[#music + 1] = "master pad 0 1 reverb 55 norm -15"
music[#music + 1] = "loop " .. #BARS * #BARS[1].tune * BEAT
pack.sound("./music_loop", table.concat(music, "\n"))
