-- A soft light. The material names its texture in place of holding it, so the two load apart.

pack.texture("png/Glow", [[<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
  <radialGradient id="g">
    <stop stop-color="#fff"/><stop offset=".4" stop-color="#fff" stop-opacity=".4"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/>
  </radialGradient>
  <rect width="128" height="128" fill="url(#g)"/></svg>]])

return {
  type = "MaterialRef",
  m_Material = { type = "Material", name = "Glow", mShading = "Additive" },
  m_Textures = { { mKey = "_MainTex", mValue = "png/Glow" } },
}
