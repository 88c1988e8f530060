-- The shop's entries, one template for each kind. The shop places them: packs a row each, the two advert offers
-- side by side, and the gem offers three to a row.

local lobby = require("lobby")
local palette = require("palette")
local ui = require("ui")

local art = lobby.art
local PACK, AD, GEMS = { 660, 216 }, { 290, 290 }, { 196, 252 }
-- A card's face ends some way above its box, over a rim and a shadow; a gem offer's price sits on that rim.
local PRICE_Y = -90
-- The name of the end of adverts, clear of its price: Chinese glyphs fill their line down to its foot.
local CAPTION_Y = -36

-- The root of an entry: its size for the list's bounds, and drags that scroll the list.
local function entry(kind, size, o)
  o.with = {
    { type = "GlueStoreItem", mBuyItem = kind },
    { type = "Widget", mWidth = size[1], mHeight = size[2] },
    { type = "BoxCollider", mSize = size },
    lobby.drags(true),
  }
  return ui.group(o)
end

-- A price that the game fills in, on a tag that is a button unless the whole entry is one.
local function price(o)
  local tag = lobby.button {
    name = o.name or "COST", label = o.label or "X", style = "green", size = o.size or { 180, 76 }, x = o.x,
    y = o.y, font_size = 32, icon = o.icon, with = { lobby.drags(true) },
  }
  return tag
end

-- The rosette of a special offer, whose sprite and sign come from the store table.
local function badge(x, y, parts)
  return lobby.sprite {
    name = "HOT", size = { 96, 96 }, x = x, y = y, depth = 6,
    lobby.sprite { name = "TEXT", size = { 48, 48 }, depth = 7 }, parts,
  }
end

-- The game outlines the counts in black, so they are white.
local function pack_slot(index, x, path)
  return ui.group {
    name = "Item-" .. index, x = x, y = 40,
    lobby.box { sprite = art.pack_slot, size = { 84, 84 }, depth = 1 },
    ui.picture { name = "GOLD", path = path, size = { 60, 60 }, depth = 2 },
    ui.label { name = "TEXT", text = "x1", colour = palette.white, font_size = 26, size = { 96, 32 }, y = -50,
      depth = 3 },
  }
end

pack.template("./StoreItem", entry("PackageItem", PACK, {
  lobby.box { name = "Card", sprite = art.card, size = PACK },
  -- The pack's picture stands in the badge, which it overlaps.
  badge(-268, 62, ui.group { name = "SCALE", x = 70, y = -66, scale = 0.5,
    ui.picture { name = "PACK", size = { 360, 300 }, depth = 5 } }),
  pack_slot(0, -64, lobby.textures.gem), pack_slot(1, 38, lobby.textures.boosters[1]),
  pack_slot(2, 140, lobby.textures.boosters[2]), pack_slot(3, 242, lobby.textures.boosters[3]),
  price { x = 90, y = -68, size = { 260, 64 } },
}))

pack.template("./GoldBuyItem", entry("GoldItem", GEMS, {
  lobby.box { name = "Card", sprite = art.card_gems, size = GEMS },
  -- The amount stands clear of the price below it and of the picture above, which has room up to the card's rim.
  ui.group { name = "SCALE", y = 46, scale = 0.5, ui.picture { name = "GOLD", size = { 320, 272 }, depth = 2 } },
  badge(-66, 96),
  ui.label { name = "TEXT", text = "x100", outline = "DarkBlue", font_size = 34, size = { 170, 40 }, y = -38 },
  lobby.box {
    name = "COST", sprite = art.price, size = { 164, 64 }, y = PRICE_Y, depth = 3,
    ui.label { name = "X", colour = palette.white, font_size = 30, size = { 140, 40 }, y = 4, depth = 4 },
  },
}))

pack.template("./NoADSItem", entry("NoAdsItem", GEMS, {
  lobby.box { name = "Card", sprite = art.card_gems, size = GEMS },
  lobby.sprite { sprite = art.offer_noads, size = { 140, 116 }, y = 44, depth = 2 },
  ui.label { name = "TEXT", outline = "DarkBlue", font_size = 28, size = { 176, 40 }, y = CAPTION_Y },
  lobby.box {
    name = "COST", sprite = art.price, size = { 164, 64 }, y = PRICE_Y, depth = 3,
    ui.label { name = "X", colour = palette.white, font_size = 30, size = { 140, 40 }, y = 4, depth = 4 },
  },
}))

local function advert(name, picture)
  pack.template("./" .. name, entry(name == "FreeADSItem" and "FreeAdItem" or "ChestAdItem", AD, {
    lobby.box { name = "Card", sprite = art.card_offer, size = AD },
    ui.label { name = "TITLE", outline = "Green", font_size = 34, size = { 250, 44 }, y = 108 },
    lobby.sprite { name = "Picture", sprite = picture, size = { 132, 110 }, y = 38, depth = 2 },
    ui.label { name = "TEXT", colour = palette.white, font_size = 24, size = { 250, 40 }, y = -38 },
    price { name = "WATCH", label = "TEXT", icon = "video", y = -94, size = { 200, 64 } },
  }))
end
advert("FreeADSItem", art.offer_video)
advert("ChestADSItem", art.offer_chest)

pack.template("./HeadSpaceItem", entry("HeadSpaceItem", { 600, 60 }, {}))

pack.template("./StoreTitleItem", entry("BuyTitleItem", { 600, 72 }, {
  lobby.box { sprite = art.card_title, size = { 460, 72 } },
  ui.label { name = "TEXT", colour = palette.white, font_size = 38, size = { 320, 48 }, y = 6, depth = 2 },
}))

pack.template("./StoreButtonItem", entry("ButtonItem", { 600, 100 }, {
  lobby.button { name = "RESTORE", label = "TEXT", style = "blue", size = { 380, 92 }, font_size = 32,
    with = { lobby.drags(true) } },
}))
