-- The list of islands. Its slots are filled by the module ui_tribe_stage_slot as they come into view.

OnEvent = UI.dispatch

local function start_pager(self)
  local pager = ScrollView.GetScrollEndless(UI.find(self, "Sheet/Pager"))
  pager:Init()
  pager:SetCapacity(#Tribes.ids())
  local slots = pager:GetTab()
  for i = 0, slots.Length - 1 do slots[i]:ResetItem() end
  return pager
end

local function centre_on_current(self)
  local current = Tribes.current()
  for index, id in ipairs(Tribes.ids()) do
    if id == current then self.pager:SetCenterOnIndex(index - 1, true) end
  end
  self.pager:SetCenterOnChild(true)
end

-- Says how the next island opens, unless there is none left to open.
local function show_note(self)
  local all_complete = true
  for _, id in ipairs(Tribes.ids()) do all_complete = all_complete and Tribes.is_complete(id) end
  UI.find(self, "Sheet/Note"):GO_GetFontString().text =
    Text.get(all_complete and "text_tribe.IslandsAllDone" or "text_tribe.IslandsNote")
end

function OnLoad(self)
  function self.on_open()
    show_note(self)
    if not self.pager then
      self.pager = start_pager(self)
      -- Once the slots have made their reports, which a centring in this frame would drop.
      Timer.next_frame(function()
        if Venrik.Check(self.gameObject) then centre_on_current(self) end
      end)
    else
      -- The centring gives the slots their islands again, which drops a report still pending: the islands may
      -- have changed since the list last showed, so every slot reports after it.
      centre_on_current(self)
      local slots = self.pager:GetTab()
      for i = 0, slots.Length - 1 do slots[i]:ResetItem() end
    end
  end
  UI.on_click(self, "Sheet/Close", function() UI.close("TribeStage") end)
  UI.on_event(self, "LANGUAGE_CHANGED", function()
    if UI.is_open("TribeStage") then show_note(self) end
  end)
end
