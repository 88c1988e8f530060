-- The first start script. It runs before the host has published its modules.

cjson = require("cjson")
