std = "lua51"
max_line_length = 120
unused_args = false

-- What the host gives to scripts.
read_globals = {
  "Engine", "Venrik", "_PreloadMB", "cjson",
}
