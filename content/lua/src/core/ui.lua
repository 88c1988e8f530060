-- Opens and closes frames, and wires their buttons and events. See docs/screens.md.

local FOLDER = "addons/frames/"
local LEVELS_PER_POPUP = 10

_G.UI = {}

-- The open pop-ups' frames, the topmost last.
local popups = {}

local function forget_closed_popups()
  for i = #popups, 1, -1 do
    local frame = popups[i].Component
    if not (Venrik.Check(frame) and frame:IsShown()) then table.remove(popups, i) end
  end
end

local function create(name)
  local frame
  Venrik.LoadAsset(FOLDER .. name, function(template) frame = uGUI.CreateFrame(name, template) end)
  assert(frame, "there is no frame " .. name)
  if not frame.is_localized then Text.localize(frame.gameObject) end
  frame.is_localized = true
  return frame
end

local function show(frame, ...)
  frame.Component:Show()
  if frame.on_open then frame.on_open(...) end
  return frame
end

-- Shows the frame, in the band `self.strata` or else "MEDIUM", and calls its `self.on_open(...)`.
function UI.open(name, ...)
  local frame = create(name)
  frame.Component:SetFrameStrata(frame.strata or "MEDIUM")
  return show(frame, ...)
end

-- The same for a pop-up, which springs open over all others, and calls its `self.on_opened()` once it has sprung
-- open: only that of its latest opening, when it is opened again meanwhile, and not at all when it has been closed
-- by then. A closed frame stays, out of sight, so its opening would otherwise run on to the end.
function UI.popup(name, ...)
  local frame = create(name)
  frame.Component:Hide()
  forget_closed_popups()
  local below = popups[#popups]
  popups[#popups + 1] = frame
  frame.Component:SetFrameStrata("DIALOG")
  frame.Component:SetFrameLevel(below and below.Component:GetFrameLevel() + LEVELS_PER_POPUP or 0)
  NGUIPopup.ShowPopup(frame.gameObject, function()
    if frame.on_opened and frame.Component:IsShown() then frame.on_opened() end
  end)
  return show(frame, ...)
end

function UI.is_open(name)
  return uGUI[name] ~= nil and uGUI[name].Component:IsShown()
end

-- Hides the frame and calls its `self.on_close()`. The host destroys a frame that stays hidden.
function UI.close(name)
  if not UI.is_open(name) then return end
  local frame = uGUI[name]
  frame.Component:Hide()
  if frame.on_close then frame.on_close() end
end

-- For the back key: calls the topmost pop-up's `self.on_back()`, or else closes it. False without a pop-up.
function UI.back()
  forget_closed_popups()
  local top = popups[#popups]
  if top then (top.on_back or UI.close)(top.Component:GetName()) end
  return top ~= nil
end

function UI.find(frame, path)
  return frame.gameObject:GO_Find(path) or error("the frame has no " .. path, 2)
end

function UI.on_click(frame, path, action)
  UI.find(frame, path):GO_SetScript("OnClick", function()
    Sound.play(Sound.CLICK)
    action()
  end)
end

-- Calls `handler` with the event's arguments. The frame's module must say `OnEvent = UI.dispatch`.
function UI.on_event(frame, event, handler)
  frame.handlers = frame.handlers or {}
  frame.handlers[event] = handler
  frame.Component:RegisterEvent(event)
end

function UI.dispatch(frame, event, ...)
  frame.handlers[event](...)
end
