-- The pointers outlast a restart and a refused slide, and go with the first move, which fills the row however
-- far the player drags the guided brick.
local POINTERS = { "TutorialObject4", "Suggest2", "Arrow" }

local function expect_pointers(are_shown)
  for _, name in ipairs(POINTERS) do
    expect.same({ name, Drive.find(name) ~= nil }, { name, are_shown })
  end
end

Drive.open_board()
Drive.settle()
expect_pointers(true)

uGUI.Board.restart()
expect_pointers(false)
Drive.settle()
Drive.slide(1, 5, -1)
Drive.settle()
expect_pointers(true)

local hand = Drive.find("TutorialObject4")
local x = hand:GO_GetPosition()
Drive.seconds(0.9)
expect.differs((hand:GO_GetPosition()), x)

Drive.slide(1, 0, 3)
expect_pointers(false)
Drive.await(function() return not Drive.board().tutorial end)
expect.same(Drive.board().score > 0, true)
expect.no_errors()
