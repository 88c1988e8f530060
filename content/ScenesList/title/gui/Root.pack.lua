local palette = require("palette")

local glow = {
  name = "Glow",
  scale = { 420, 300, 1 },
  components = {
    {
      type = "MeshFilter",
      mMesh = {
        type = "Mesh",
        mPositions = { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } },
        mUvs = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } },
        mColors = { palette.violet, palette.violet, palette.violet, palette.violet },
        mTriangles = { 0, 1, 2, 0, 2, 3 },
      },
    },
    { type = "MeshRenderer" },
  },
}

local title = {
  name = "Title",
  components = {
    { type = "TextRenderer", mText = "ZAMBRO", mFont = "fonts/title", mFontSize = 140, mColor = palette.gold,
      mSortingOrder = 1 },
  },
}

return {
  scale = { 1 / 640, 1 / 640, 1 / 640 },
  components = {
    { type = "PrefabRef", m_ObjData = { { m_Obj = "Glow:MeshRenderer", m_FileUrl = "Glow", m_Type = "Material" } } },
  },
  children = {
    { name = "Camera", components = { { type = "Camera", mNear = -10, mFar = 10, mBackground = palette.night } } },
    glow,
    title,
  },
}
