/*
 * Enters the platform's classes in the type registry, so that types::Find can turn a name from
 * data into a TypeInfo that creates the object.
 */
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
#include "platform/widgets/bitmap_font.h"
#include "platform/widgets/button.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scale_tween.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite_widget.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/typewriter.h"
#include "platform/widgets/widget_atlas.h"
#include "platform/widgets/widget_root.h"

namespace zambro {

// Run this before anything looks up one of these names, since Find returns null until then. The
// order of the calls is free: StaticType builds the types of the base classes first. Running it
// twice stores the same pointers again in the type registry.
void RegisterPlatformComponents() {
  types::Register<Transform>();
  types::Register<Atlas, Font, Material, Mesh, Shader, Sprite, Texture>();
  // The name is the class's own identifier as ZAMBRO_TYPE spells it, so renaming a class also
  // changes what data must say. A class that cannot be default-constructed may be listed too: Find
  // returns it, and Create throws for it.
  types::Register<Camera, LineRenderer, MeshFilter, MeshRenderer, Renderer, SkinnedMeshRenderer, SpriteMask,
                  SpriteRenderer, TextRenderer>();
  types::Register<BoxCollider, BoxCollider2D, Collider>();
  types::Register<AnimationClip, Animator, AnimatorController, AudioClip, AudioSource, ParticleSystem>();
  types::Register<BasicSprite, BitmapFont, Button, EventCamera, EventListener, Label, Panel, ProgressBar,
                  ScaleTween, Slider, SpriteWidget, TextInput, TextureWidget, Toggle, Typewriter, Widget,
                  WidgetAtlas, WidgetRoot>();
  clips::RegisterTinted<Panel, SpriteRenderer, TextRenderer, Widget>();
}

}  // namespace zambro
