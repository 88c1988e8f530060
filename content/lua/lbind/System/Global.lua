-- The first start script. It runs before the host has published its modules.

cjson = require("cjson")

-- The data tables' id columns and arrays are userdata, which Lua 5.1 cannot walk by itself.
local function honouring(metamethod, plain)
  return function(object)
    local metatable = type(object) == "userdata" and getmetatable(object)
    local walk = type(metatable) == "table" and rawget(metatable, metamethod) or plain
    return walk(object)
  end
end

_G.pairs = honouring("__pairs", pairs)
_G.ipairs = honouring("__ipairs", ipairs)
