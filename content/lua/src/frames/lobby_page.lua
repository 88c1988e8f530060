-- A slot of the lobby's pager. The host has just made or changed the view of its page, which the lobby's script
-- fills in from here.

-- The views by page, as the slots last showed them.
_G.LobbyPages = _G.LobbyPages or {}

function OnScrollChanged(self)
  -- The view stands after the slot's backdrop, "BGControl".
  local slot = self.gameObject
  if slot.GO_childCount < 2 then return end
  local view = slot:GO_GetChild(1)
  local page = self.Component.GO_index
  LobbyPages[page] = view
  Text.localize(view)
  uGUI.SendNGUIEvent("LOBBY_PAGE_SHOWN")
end
