-- The figures that one headless game can give of calls across the script boundary and of tables. Each pair is
-- measured in turns, so that the machine's other work falls on both alike; the medians are reported. The frames
-- are measured in a game of their own, by frames.lua.

local function median(values)
  table.sort(values)
  return values[math.floor(#values / 2) + 1]
end

-- Seconds per step of `run(count)`, the median of that many repetitions of each, taken in turns.
local function compare(first, second, count, repetitions)
  local times = { {}, {} }
  for _ = 1, repetitions do
    for which, run in ipairs({ first, second }) do
      collectgarbage()
      local start = Bench.cpu()
      run(count)
      times[which][#times[which] + 1] = (Bench.cpu() - start) / count
    end
  end
  return median(times[1]), median(times[2])
end

local function full_collect()
  collectgarbage()
  collectgarbage()
end

-- Calls.

local CALLS = 1000000
local CALL_REPETITIONS = 9

do
  local add, raw_add = Bench.add, Bench.raw_add
  local host, raw = compare(function(n)
    for i = 1, n do add(i, 2) end
  end, function(n)
    for i = 1, n do raw_add(i, 2) end
  end, CALLS, CALL_REPETITIONS)
  Bench.report("host_call", host)
  Bench.report("raw_call", raw)

  local handle = Engine.GameObject.New("Bench")
  local plain = Bench.raw_plain(handle:GetInstanceID())
  assert(plain:GetInstanceID() == handle:GetInstanceID())
  local through_handle, through_plain = compare(function(n)
    for _ = 1, n do handle:GetInstanceID() end
  end, function(n)
    for _ = 1, n do plain:GetInstanceID() end
  end, CALLS, CALL_REPETITIONS)
  Bench.report("handle_method", through_handle)
  Bench.report("plain_method", through_plain)
  Engine.Object.Destroy(handle)
end

-- Tables: the same columns at two sizes, through the column store's loader.

local DESCRIPTOR = [[{"ignoreTitle": 0, "fields": [
  {"name": "id", "type": "int", "index": 0, "ignore": false},
  {"name": "n", "type": "int", "index": 0, "ignore": false},
  {"name": "f", "type": "float", "index": 0, "ignore": false},
  {"name": "s", "type": "string", "index": 0, "ignore": false},
  {"name": "list", "type": "int[]", "index": 0, "ignore": false},
  {"name": "rare", "type": "int", "index": 0, "ignore": false}]}]]

local function table_text(rows)
  local lines = {}
  for i = 1, rows do
    lines[i] = ("%d\t%d\t%g\tname%d\t%d#%d\t%s"):format(i, i % 100, (i % 8) / 4, i % 5000, i % 7, i % 3,
      i % 50 == 0 and tostring(i) or "")
  end
  return table.concat(lines, "\n")
end

do
  local large, small = table_text(100000), table_text(10000)
  -- The tables stay alive to the end of the turn, and the small side loads ten of them, so that both sides
  -- leave the script heap as much to grow and to collect: one large load would otherwise pay for a collection
  -- that a single small one leaves to whatever comes after it.
  local SMALL_LOADS = 10
  local function load(text, rows, loads)
    local kept = {}
    for i = 1, loads do
      local columns, _, count = Venrik.MB.LoadData(DESCRIPTOR, text)
      assert(columns and count == rows, "the table did not load")
      kept[i] = columns
    end
    assert(#kept == loads)
  end
  local per_large, per_small = compare(function() load(large, 100000, 1) end,
    function() load(small, 10000, SMALL_LOADS) end, 1, 7)
  Bench.report("rows_100000", per_large / 100000)
  Bench.report("rows_10000", per_small / (10000 * SMALL_LOADS))

  full_collect()
  local before = Bench.heap()
  local columns, rows = Venrik.MB.LoadData(DESCRIPTOR, large)
  columns.__index = Venrik.MB.Index
  full_collect()
  local with_store = Bench.heap()
  local plain = {}
  for i = 1, 100000 do
    local row = rows[i]
    local list = row.list
    plain[i] = { id = row.id, n = row.n, f = row.f, s = row.s, list = { list[0], list[1] }, rare = row.rare }
  end
  full_collect()
  Bench.report("store_bytes", with_store - before)
  Bench.report("plain_bytes", Bench.heap() - with_store)
  assert(#plain == 100000 and columns)
end
