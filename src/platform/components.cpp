#include "platform/components.h"

#include "platform/input/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/transform.h"

namespace zambro {

void RegisterPlatformComponents() {
  types::Register<Transform>();
  types::Register<Atlas, Font, Material, Mesh, Shader, Sprite, Texture>();
  types::Register<Camera, LineRenderer, MeshFilter, MeshRenderer, Renderer, SkinnedMeshRenderer, SpriteMask,
                  SpriteRenderer, TextRenderer>();
  types::Register<BoxCollider, BoxCollider2D, Collider>();
}

}  // namespace zambro
