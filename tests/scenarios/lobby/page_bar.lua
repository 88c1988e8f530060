-- options: --size 480x800
-- options: --size 720x1280
-- options: --size 1080x2340
-- options: --size 1536x2048
-- The page buttons grow with a broad screen, and the page bar behind them grows with them: no button that is not
-- chosen stands above the bar's top, where the page beneath would show through its rim.
local SLACK = 1.5

Drive.open_lobby()
for _, page in ipairs({ 1, 0, 2 }) do
  Drive.go_to_page(page)
  Drive.seconds(1)
  local bar_top, buttons = -math.huge, {}
  for _, widget in ipairs(Drive.widgets()) do
    if Drive.ends_with(widget.path, "/MonoView/Bottom/Bar") or Drive.ends_with(widget.path, "/DownCtrl/Under/Bar") then
      bar_top = math.max(bar_top, widget.rect.top)
    elseif widget.path:find("/DownCtrl/Button_%d/child/child/Plain$") then
      if not widget.path:find("/Button_" .. page .. "/") then buttons[#buttons + 1] = widget end
    end
  end
  assert(#buttons == 2, ("page %d: %d buttons not chosen"):format(page, #buttons))
  for _, button in ipairs(buttons) do
    local over = button.rect.top - bar_top
    assert(over <= SLACK, ("page %d: %s stands %.1f px above the page bar"):format(page, button.path, over))
  end
end
expect.no_errors()
