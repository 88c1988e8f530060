-- The outline materials that labels share.

local palette = require("palette")

for name, colour in pairs({
  White = palette.white,
  Orange = "#d9641a",
  Blue = "#1f74c9",
  DarkBlue = "#232a7c",
  Red = "#d13a45",
  DarkRed = "#7d1f3a",
  Green = "#229a57",
  DarkGreen = "#14603f",
  Black = palette.night,
}) do
  pack.asset("./Outline8" .. name, {
    type = "Material",
    mShading = "TextOutline",
    mColors = { { name = "_OutlineColor", value = colour } },
  })
end
