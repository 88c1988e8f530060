-- The mage's atlas, which the board and the lobby both show her from.

require("mage").draw()
