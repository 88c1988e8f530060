-- The data tables, for scripts. See docs/tables.md.

local MB = Venrik.MB
local LAST_TABLE = "last_table"

-- True once the start-up load has built every table. Asking hurries it.
function IsLoaded()
  MB.LoadCheck()
  return _PreloadMB ~= nil and _PreloadMB[LAST_TABLE] ~= nil
end

-- A table's rows by id: `Get("rank_list")[3].EXP`. `pairs` walks them in order.
function Get(name)
  local store = _PreloadMB[name] or error("there is no table " .. name .. " for scripts", 2)
  local columns = store[1]
  columns.__index = MB.Index
  return columns.id
end

-- The developer link calls this after the host has read its own tables again.
function reload()
  for name in pairs(_PreloadMB) do
    local columns, rows, count = MB.Load("mb/json/" .. name)
    if columns then _PreloadMB[name] = { columns, rows, count } end
  end
  MB.Clear()
end
