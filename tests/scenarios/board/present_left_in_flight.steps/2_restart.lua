-- The present's gems were kept.
assert(Save.gems() > Drive.recall().gems, "the present's gems were lost")
expect.no_errors()
