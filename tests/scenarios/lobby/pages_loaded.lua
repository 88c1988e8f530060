-- The lobby shows the mage from an atlas of her own: it must not load the board's large page for her.
Drive.open_lobby()
Drive.seconds(1)
local large = {}
for _, line in ipairs(Drive.logs()) do
  local file = line.text:match("^Big Texture %S+, rawSize=%d+, (.+)$")
  if file then large[#large + 1] = file end
end
table.sort(large)
expect.same(large, { "addons/textures/tribes/110-map", "ui/lobby.png" })
expect.differs(Drive.find("Girl/Body/Head/Hat"), nil)
