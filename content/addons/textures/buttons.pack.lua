-- The bodies of buttons that the game greys out while they cannot be pressed: its grey reaches textures loaded one
-- by one, not sprites of an atlas. Each is the common atlas's button of that colour, with two pixels for each unit;
-- draw it sliced by `art.BUTTON_BORDER` at twice its size, under a parent of scale 0.5, and it looks the same.

local art = require("art")
local palette = require("palette")

local SHARP = { scale = 2, filter = "trilinear" }

pack.texture("./buttons/green", art.svg(art.BUTTON_SIZE[1], art.BUTTON_SIZE[2], art.button(palette.green)), SHARP)
