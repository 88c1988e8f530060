-- The game left at a level past 1 comes back with that level and score from its first frame.
Drive.open_lobby()
Drive.expect_header_from(function() Drive.click("StartGame") end, Drive.recall())
expect.no_errors()
