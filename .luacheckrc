std = "lua51"
max_line_length = 120
unused_args = false

-- What the host gives to scripts.
read_globals = {
  "Engine", "Venrik", "_PreloadMB", "cjson",
}

-- What the packer gives to descriptions and their helpers.
files["**/*.pack.lua"] = { read_globals = { "pack" } }
files["**/content/helpers"] = { read_globals = { "pack" } }
