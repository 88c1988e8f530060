-- The lobby's first frame shows the stage, from the title and on the way back from a game. Before, the pager went
-- to the stage a frame after the pages were made, so each visit began with a frame of the shop.
local Screen = Engine.Screen

-- The lobby's pages that the last frame drew on the screen, by their views' names.
local function pages_drawn()
  local drawn, names = {}, {}
  for _, piece in ipairs(Drive.pictured()) do
    local page = piece.path:match("/ChildParent/Scroll%-%d/(%d%a+)/")
    local rect = piece.rect
    if page and rect.right > 0 and rect.left < Screen.width and rect.top > 0 and rect.bottom < Screen.height then
      drawn[page] = true
    end
  end
  for page in pairs(drawn) do names[#names + 1] = page end
  table.sort(names)
  return names
end

-- Taps the button, and gives the pages drawn in the first frame that draws any.
local function first_pages_after(button)
  local point = Drive.await(function()
    local x, y = Drive.aim(button)
    return x and { x, y }
  end)
  Drive.press(point[1], point[2])
  Drive.frames()
  Drive.release()
  return Drive.await(function()
    Drive.frames(1)
    local names = pages_drawn()
    return #names > 0 and names
  end, 3)
end

expect.same(first_pages_after("Title/Play"), { "1Char" })
Drive.await(function() return Drive.page() == 1 end)
Drive.click("StartGame")
Drive.await(function() return Drive.board() and Drive.board().loaded end, 10)
Drive.click("Pause", 10)
Drive.await(function() return UI.is_open("Pause") end)
expect.same(first_pages_after("Home"), { "1Char" })
expect.no_errors()
