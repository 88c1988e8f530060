-- What the lobby's templates share: the names of their pictures, in one place, and a few parts built from the kit.

local ui = require("ui")

local lobby = {}

-- Sprites of the lobby's atlas, of the common one (`ui.sprite`'s default: the bar's track and fill) and of the
-- wheel's. docs/pictures.md lists them.
lobby.ATLAS = "ui/lobby"
lobby.SPIN_ATLAS = "ui/spin"
lobby.art = {
  sea = "lobby_sea",
  awning = "shop_awning",
  bar = "pagebar",
  page_button = "page_button",
  page_button_selected = "page_button_selected",
  page_front = "page_front",
  page_icons = { "page_shop", "page_stage", "page_tribe" },
  card = "card",
  card_gems = "card_gems",
  card_offer = "card_offer",
  card_title = "card_title",
  pack_slot = "pack_slot",
  price = "tag_price",
  offer_video = "offer_video",
  offer_noads = "offer_noads",
  offer_chest = "offer_chest",
  rank = "rank_badge",
  spin = "spin_button",
  bonus = "bonus_button",
  bar_track = "bar_track",
  bar_fill = "bar_fill",
  wheel_disc = "wheel_disc",
  wheel_rim = "wheel_rim",
  wheel_pointer = "wheel_pointer",
  wheel_hub = "wheel_hub",
  wheel_stand = "wheel_stand",
  rays = "rays",
  prize_plate = "prize_plate",
  bulb_on = "bulb_on",
  bulb_off = "bulb_off",
}

-- How far a page's background runs on past the sides of the screen. The pager stands its pages three or four
-- units further apart than the screen is wide: this much covers the screen, and keeps the next page's background
-- off it, even while a page stands a unit from its place.
lobby.PAGE_OVERHANG = 2

-- Textures that a lazy picture loads.
lobby.textures = {
  gem = "addons/textures/ICON-GOLD",
  boosters = { "png/Booster-Electric", "png/Booster-Ghost", "png/Booster-Smasher" },
}

-- A sprite of the lobby's atlas.
function lobby.sprite(o)
  o.atlas = o.atlas or lobby.ATLAS
  return ui.sprite(o)
end

function lobby.box(o)
  o.atlas = o.atlas or lobby.ATLAS
  return ui.box(o)
end

-- For `with`: passes the drags on this object to the scroll view above it; with `is_up_and_down`, sideways ones
-- go on to the view around that one.
function lobby.drags(is_up_and_down)
  return { type = "Z3OVDragScrollView", ThisIsUpAndDown = is_up_and_down }
end

-- A touch area of that size that only drags.
function lobby.drag_area(o, is_up_and_down)
  o.with = {
    { type = "Widget", mWidth = o.size[1], mHeight = o.size[2] },
    { type = "BoxCollider", mSize = o.size },
    lobby.drags(is_up_and_down),
  }
  return ui.group(o)
end

-- A picture of a texture that has two pixels to a unit, at `size` once the game has made it pixel-perfect.
function lobby.sharp_picture(o)
  local picture = ui.picture { name = o.picture or "GOLD", path = o.path, size = { o.size[1] * 2, o.size[2] * 2 },
    depth = o.depth }
  return ui.group { name = o.name, x = o.x, y = o.y, scale = 0.5, picture }
end

-- A touch area that the game wires itself: a widget and a collider, with no squash.
function lobby.tap_area(o)
  o.with = o.with or {}
  table.insert(o.with, 1, { type = "Widget", mWidth = o.size[1], mHeight = o.size[2] })
  table.insert(o.with, 2, { type = "BoxCollider", mSize = o.size })
  return ui.group(o)
end

-- `ui.button`, whose label is its own child, named `label` (or "Text"), for the game to find it there.
function lobby.button(o)
  local label_name = o.label or "Text"
  o.label = nil
  local made = ui.button(o)
  local body = made.children[1]
  for i, child in ipairs(body.children) do
    if child.name == "Text" then
      table.remove(body.children, i)
      child.name = label_name
      child.components[1].mDepth = (child.components[1].mDepth or 0) + 4
      table.insert(made.children, child)
      break
    end
  end
  return made
end

return lobby
