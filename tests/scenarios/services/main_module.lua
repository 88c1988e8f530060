-- The main module has all of its functions, and no other.
local count = 0
for _, member in pairs(Venrik) do
  if type(member) == "function" then count = count + 1 end
end
expect.same(count, 103)
