-- The bonus brick's gems were kept.
assert(Save.gems() > Drive.recall().gems, "the gems that flew as the app went away were lost")
expect.no_errors()
