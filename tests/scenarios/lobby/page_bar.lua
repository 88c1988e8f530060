-- options: --size 480x800
-- options: --size 720x1280
-- options: --size 1080x2340
-- options: --size 1536x2048
-- The page buttons grow with a broad screen, and the page bar behind them grows with them: no button that is not
-- chosen stands above the bar's top, where the page beneath would show through its rim. The chosen button's glow
-- shows round its sides, within the bar: it was hidden whole behind the button, and showed only as it slid.
local SLACK = 1.5

Drive.open_lobby()
for _, page in ipairs({ 1, 0, 2 }) do
  Drive.go_to_page(page)
  Drive.seconds(1)
  local bar_top, buttons, glow, chosen = -math.huge, {}, nil, nil
  for _, widget in ipairs(Drive.widgets()) do
    if Drive.ends_with(widget.path, "/MonoView/Bottom/Bar") or Drive.ends_with(widget.path, "/DownCtrl/Under/Bar") then
      bar_top = math.max(bar_top, widget.rect.top)
    elseif Drive.ends_with(widget.path, "/DownCtrl/CG_Front") then
      glow = widget
    elseif Drive.ends_with(widget.path, "/DownCtrl/Button_" .. page .. "/child/child/Selected") then
      chosen = widget
    elseif widget.path:find("/DownCtrl/Button_%d/child/child/Plain$") then
      if not widget.path:find("/Button_" .. page .. "/") then buttons[#buttons + 1] = widget end
    end
  end
  assert(#buttons == 2, ("page %d: %d buttons not chosen"):format(page, #buttons))
  for _, button in ipairs(buttons) do
    local over = button.rect.top - bar_top
    assert(over <= SLACK, ("page %d: %s stands %.1f px above the page bar"):format(page, button.path, over))
  end
  assert(glow and chosen, ("page %d: the chosen button or its glow is not drawn"):format(page))
  assert(glow.rect.left < chosen.rect.left and glow.rect.right > chosen.rect.right,
    ("page %d: the chosen button hides its glow"):format(page))
  assert(glow.rect.top <= bar_top + SLACK, ("page %d: the glow rises over the page bar"):format(page))
end
expect.no_errors()
