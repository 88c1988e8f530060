-- The faces of the big texts, under the names that the game asks for.

for _, name in ipairs({ "FontMagic", "ROCKOULTRAFLF" }) do
  pack.asset("./" .. name, { type = "Font", mFace = "fonts/faces/title", mFallback = "fonts/faces/chinese" })
end
