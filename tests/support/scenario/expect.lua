-- The checks of scenarios. A failed one names the scenario's line.

expect = {}

local function describe(value)
  if type(value) == "string" then
    return ("%q"):format(value)
  elseif type(value) ~= "table" then
    return tostring(value)
  end
  local parts = {}
  for key, member in pairs(value) do
    local is_listed = type(key) == "number" and key <= #value
    parts[#parts + 1] = is_listed and describe(member) or tostring(key) .. " = " .. describe(member)
  end
  return "{" .. table.concat(parts, ", ") .. "}"
end

local function same(a, b)
  if type(a) ~= "table" or type(b) ~= "table" then
    return a == b
  end
  for key in pairs(b) do
    if a[key] == nil then return false end
  end
  for key, member in pairs(a) do
    if not same(member, b[key]) then return false end
  end
  return true
end

local function check(holds, format, ...)
  if not holds then
    error(format:format(...), 3)
  end
end

-- Tables are compared by content.
function expect.same(actual, expected)
  check(same(actual, expected), "expected %s\n     got %s", describe(expected), describe(actual))
end

function expect.differs(actual, other)
  check(not same(actual, other), "expected anything but %s", describe(other))
end

function expect.near(actual, expected, tolerance)
  check(math.abs(actual - expected) <= (tolerance or 1e-4), "expected about %s, got %s", expected, actual)
end

function expect.contains(text, part)
  check(tostring(text):find(part, 1, true), "expected %q in %s", part, describe(text))
end

-- The call must raise an error whose text holds `part`.
function expect.error(part, call, ...)
  local succeeded, message = pcall(call, ...)
  check(not succeeded, "expected the error %q, but the call succeeded", part)
  check(tostring(message):find(part, 1, true), "expected the error %q, got %s", part, describe(message))
end

-- The two below take the log's lines, as Drive.logs does.

-- One line must hold each of the texts, and no other line may be a warning or an error.
function expect.logged(...)
  local wanted, seen, problems = { ... }, {}, {}
  for _, line in ipairs(Drive.logs()) do
    local is_wanted = false
    for _, part in ipairs(wanted) do
      if line.text:find(part, 1, true) then
        seen[part], is_wanted = true, true
      end
    end
    if not is_wanted and (line.type == "Error" or line.type == "Warning") then
      problems[#problems + 1] = line.text
    end
  end
  check(#problems == 0, "the game logged:\n%s", table.concat(problems, "\n"))
  for _, part in ipairs(wanted) do
    check(seen[part], "%q was not logged", part)
  end
end

expect.no_errors = expect.logged

-- A tap that says no by shaking what it is about: the widgets drawn below the path `within` move, and a few
-- seconds later they stand where they stood, and no tween plays on that object any more. Returns where they stand.
function expect.shakes_back(within, tap)
  local at_rest = Drive.layout(within)
  check(next(at_rest) ~= nil, "nothing is drawn below %s", within)
  tap()
  Drive.seconds(0.1)
  check(not same(Drive.layout(within), at_rest), "%s did not move", within)
  Drive.seconds(3)
  local after = Drive.layout(within)
  check(same(after, at_rest), "%s stood at\n%s\nand now at\n%s", within, describe(at_rest), describe(after))
  check(not Drive.is_tweening(Drive.find(within)), "a tween still moves %s", within)
  return at_rest
end
