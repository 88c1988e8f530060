-- Small scenes for the tests of the scene loader.

pack.template("./plain/gui/Panel", {})
pack.template("./plain/independent/World", {})
pack.json("./plain/index", { GUI = { files = { "Panel" } }, GameNode = { files = { "World" } } })

pack.template("./bare/independent/Rock", {})
pack.json("./bare/index", { GameNode = { files = { "Lost", "Rock" } } })

pack.raw("./broken/index", "{ not json")

for number = 1, 45 do
  pack.texture("fixtures/preload/" .. number,
    ([[<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="8"/>]]):format(number))
end
