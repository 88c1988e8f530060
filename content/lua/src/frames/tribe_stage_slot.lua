-- One slot of the list of islands: the island of the slot's index in tribe_list, open or locked, and how many of
-- its buildings are complete, at their top level, as the island's own completion counts them. A tap on an open
-- island goes there; a tap on a locked one wobbles its card once, back to where it stands.

local CARD = "ScaleFixer/Card"

local function find(self, path) return self.gameObject:GO_Find(CARD .. "/Body/" .. path) end

function OnScrollChanged(self)
  -- The slot shows another island, or the list opens again: a wobble still running ends at rest.
  self.gameObject:GO_Find(CARD):GO_TweenNGUIKill(true)
  local tribe = Tribes.ids()[self.Component.GO_index + 1]
  self.tribe = tribe
  if not tribe then return end
  local row = lua_mb.Get("tribe_list")[tribe]
  local is_open = Tribes.is_open(tribe)
  local built, all = Tribes.count_built(tribe)
  find(self, "Icon"):GO_GetNGUILazyTexture():SetTexture(row.IconAddr)
  find(self, "Title"):GO_GetFontString().text = Text.get(row.Title)
  find(self, "Count"):GO_GetFontString().text = Text.get("text_tribe.Completed", built, all)
  find(self, "Locked").GO_active = not is_open
  find(self, "Done").GO_active = built == all
end

function OnLoad(self)
  local card = self.gameObject:GO_Find(CARD)
  card:GO_SetScript("OnClick", function()
    if not self.tribe then return end
    Sound.play(Sound.CLICK)
    if Tribes.choose(self.tribe) then return UI.close("TribeStage") end
    card:GO_TweenNGUIShakeSwing()
  end)
end
