-- Texts in the player's language.

_G.Text = {}

local files = {}

-- The text of an id such as "text_ui.Settings", with {0}, {1} and so on filled in; the id when there is none.
function Text.get(id, ...)
  local file, key = id:match("^(.-)%.(.*)$")
  if not file then return id end
  files[file] = files[file] or Venrik.LoadLangFile(file) or {}
  local values = { ... }
  return ((files[file][key] or id):gsub("{(%d)}", function(index) return values[index + 1] end))
end

-- Fills in the labels below an object. A label's tag is the id of its text.
function Text.localize(object)
  local labels = object:GetComponentsInChildren("Label", true)
  for i = 0, labels.Length - 1 do
    local label = labels[i]
    if label.tag ~= "" then label.text = Text.get(label.tag) end
  end
end

-- The languages that the texts come in.
local ZONES = { en_us = true, zh_cn = true }

-- Tagged labels follow at once. A frame that fills in texts by itself listens for the event.
local shown = "en_us" -- the language that the texts are in

local function speak(zone)
  shown = zone
  Venrik.CONST.SetL10nName(zone)
  files = {}
  Text.localize(uGUI.GetNGUIParent())
  uGUI.SendNGUIEvent("LANGUAGE_CHANGED")
end

-- The player's choice, which is kept in the scripts' save for `Text.restore_language` at the next start.
function Text.set_language(zone)
  if Save.data().Language ~= zone then
    Save.data().Language = zone
    Save.write()
  end
  speak(zone)
end

-- A whole number with its thousands set apart.
function Text.number(value)
  return (("%d"):format(value):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end

-- The language that the texts are in, as "en_us".
function Text.language() return shown end

-- The language that the player chose last; until the player chooses, the device's, if the texts come in it.
function Text.restore_language()
  local zone = Save.data().Language
  if zone then return Text.set_language(zone) end
  local device = Venrik.CONST.Getl18nForLocation()
  if ZONES[device] then speak(device) end
end
