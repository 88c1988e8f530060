-- Each skin's keeper, who looks over the top of the board and holds the score.

local art = require("art")
local fx = require("fx")
local palette = require("palette")
local ui = require("ui")

local OWL = [[
  <path d="M14 80Q8 40 18 24L14 3l24 12Q60 7 82 15l24-12-4 21q10 16 4 56z" fill="#c98f5a"/>
  <path d="M18 9l15 9-13 6zM102 9l-15 9 13 6z" fill="#8f5a36"/>
  <g fill="$paper"><circle cx="41" cy="41" r="21"/><circle cx="79" cy="41" r="21"/></g>
  <g fill="$ink"><circle cx="43" cy="41" r="11"/><circle cx="77" cy="41" r="11"/></g>
  <g fill="#fff"><circle cx="39" cy="37" r="4"/><circle cx="73" cy="37" r="4"/></g>
  <path d="M53 47q7-6 14 0l-7 12z" fill="$orange" stroke="$orange" stroke-width="3" stroke-linejoin="round"/>]]

local OGRE = [[
  <path d="M30 30Q6 26 9 2q10 13 32 13zM90 30q24-4 21-28Q101 15 79 15z" fill="$paper"/>
  <path d="M12 80Q8 10 60 10t48 70z" fill="#58b95f"/><path d="M48 13l5-11 7 8 7-8 5 11z" fill="#2f8a4f"/>
  <circle cx="60" cy="34" r="16" fill="#fff"/><circle cx="60" cy="35" r="9" fill="$ink"/>
  <circle cx="57" cy="31" r="3" fill="#fff"/>
  <path d="M34 52q26 11 52 0" fill="none" stroke="#1f5f3c" stroke-width="4" stroke-linecap="round"/>
  <path d="M35 53l4-11 6 13zM85 53l-4-11-6 13z" fill="#fff"/>]]

-- The game spawns a keeper at this place and scale; the template undoes both, to work in the board's units.
local SPAWN_Y, SPAWN_SCALE = -46, 0.672
local PLAQUE_Y = 726

-- The skin's icon on the pause's skin switch: the keeper peeking over a small plaque of its own, as it peeks over
-- the score plate on the board, where its body ends.
local function icon_art(face, rim, plate)
  local plaque = art.slab(6, 70, 108, 26, 10, rim)
    .. ('<rect x="12" y="75" width="96" height="14" rx="6" fill="%s"/>'):format(plate)
  return art.svg(120, 96, face .. plaque, palette)
end

local function keeper(skin, icon, face, paws, rim, plate)
  pack.texture("png/Icon/CharUI-Skin-" .. icon, icon_art(face, rim, plate), { scale = 2 })
  pack.sprite(fx.ATLAS, skin, art.svg(120, 80, face, palette))
  pack.sprite(fx.ATLAS, skin .. "Plaque", art.svg(190, 70, art.slab(0, 7, 190, 63, 22, rim) .. [[
    <rect x="7" y="13" width="176" height="45" rx="16" fill="$plate"/>
    <g fill="$paws"><ellipse cx="42" cy="9" rx="13" ry="9"/><ellipse cx="148" cy="9" rx="13" ry="9"/></g>]],
    { plate = plate, paws = paws }))

  local peek = ui.loop { { property = "Y", keys = { { 0, 47 }, { 1.7, 52 }, { 3.4, 47 } } } }
  local made = ui.group {
    ui.group {
      name = "MonsterTitle", y = (PLAQUE_Y - SPAWN_Y) / SPAWN_SCALE, scale = 1 / SPAWN_SCALE,
      ui.sprite { atlas = fx.ATLAS, sprite = skin, size = { 108, 72 }, y = 47, with = { peek } },
      ui.sprite { atlas = fx.ATLAS, sprite = skin .. "Plaque", size = { 190, 70 } },
      ui.label { name = "TEXT", text = "0", font_size = 42, size = { 164, 54 }, outline = "Black", depth = 3 },
    },
  }
  made.tag, made.layer = skin, "NGUI"
  pack.template(skin .. "/" .. skin, made)
end

keeper("LeagueSkin", "LM", OWL, "#a86f42", palette.gold, palette.dusk)
keeper("HordeSkin", "BL", OGRE, "#58b95f", "#a9a4c2", "#3d3558")
