#include "platform/components.h"

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/input/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/particles/particle_system.h"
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
  types::Register<AnimationClip, Animator, AnimatorController, AudioClip, AudioSource, ParticleSystem>();
  clips::RegisterTinted<SpriteRenderer, TextRenderer>();
}

}  // namespace zambro
