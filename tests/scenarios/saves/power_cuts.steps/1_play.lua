-- What the player has saved before the power cuts: an unfinished game, gems, settings and preferences.
Drive.save_some_of_everything()
expect.no_errors()

Drive.keep_files()
Drive.remember({ cut = 0, gems = Save.gems() })
