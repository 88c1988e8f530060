-- What the board's templates are made of, beside widgets: sprites in the scene, and particles.
-- The constructors take the options of the kit in ui.lua.

local ui = require("ui")

local fx = { ATLAS = "ui/board" }

-- An effect without a parent is measured in halves of the screen's height. This is a board unit there.
fx.BOARD_UNIT = 1 / 530

local function with(o, component)
  o.with = { component, unpack(o.with or {}) }
  return ui.group(o)
end

-- The asset name of the sprite `name` in the atlas `atlas`.
function fx.atlas_picture(atlas, name) return atlas .. ".atlas#" .. name end

function fx.picture(name) return fx.atlas_picture(fx.ATLAS, name) end

-- Shows `sprite` of the board's atlas or the asset `picture`, on the sorting `layer` at `order`.
function fx.sprite(o)
  return with(o, {
    type = "SpriteRenderer", mSprite = o.picture or o.sprite and fx.picture(o.sprite), mColor = o.colour,
    mSortingLayer = o.layer or "BlastEffect", mSortingOrder = o.order, mMaterial = o.material,
  })
end

-- Throws `count` of the `sprites` at once, or `rate` a second for `duration`. They shrink and fade as they age.
function fx.particles(o)
  local sprites = {}
  for i, name in ipairs(o.sprites) do sprites[i] = fx.picture(name) end
  return with(o, {
    type = "ParticleSystem", mSprites = sprites, mSortingLayer = o.layer or "BlastEffect", mSortingOrder = o.order,
    mBursts = o.count and { { time = 0, count = o.count } }, mRate = o.rate, mDuration = o.duration, mLoop = o.loop,
    mDelay = o.delay, mShape = o.shape, mGravity = o.gravity, mDrag = o.drag,
    mStart = {
      life = o.life, speed = o.speed or { 0, 0 }, size = o.sizes, colors = o.colours,
      rotation = o.spin and { 0, 360 }, spin = o.spin and { -o.spin, o.spin },
    },
    mOverLife = { size = o.growth or { 0.6, 1, 0.8, 0.2 }, alpha = o.fade or { 1, 1, 1, 0 } },
  })
end

-- Makes the template `name`, which the game plays and hands back to its pool.
function fx.effect(name, o)
  local made = with(o, { type = "RFX4_TrailParticlePlayer" })
  made.layer = "NGUI"
  pack.template(name, made)
end

return fx
