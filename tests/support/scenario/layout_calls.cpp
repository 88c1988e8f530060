// The call of `Drive` that tells where each drawn widget lies on the screen, for checks of the layout.

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/image.h"
#include "platform/render/shader.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/texture.h"
#include "platform/widgets/basic_sprite.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite_widget.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget_root.h"
#include "scripting/converters/object_converters.h"
#include "scripting/script_api.h"
#include "support/scenario/scenario.h"

namespace zambro::test {
namespace {

// In screen pixels from the bottom left: the box around the corners of a rectangle in an object's space.
Rect OnScreen(const Camera& camera, const Transform& space, Rect local) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vec2 corner :
       {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
    const Vec2 point(camera.WorldToScreenPoint(space.TransformPoint(Vec3(corner, 0.f))));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::Between(low, high);
}

// What the clipping panels at and above the object leave of the screen; none when none clips. With `clear`,
// only what they show at full strength, within the soft edges that fade what passes them.
std::optional<Rect> ClipOnScreen(const Camera& camera, SceneObject& object, bool clear) {
  std::optional<Rect> shown;
  for (Ref<Panel> panel = Panel::At(object); panel; panel = Panel::At(panel->Owner().Parent())) {
    if (!panel->Clips()) continue;
    Rect region = panel->ClipRect();
    if (clear) {
      const Vec2 low = region.Min() + panel->ShownSoftness();
      region = Rect::Between(low, glm::max(low, region.Max() - panel->ShownSoftness()));
    }
    const Rect clip = OnScreen(camera, panel->GetTransform(), region);
    if (!shown) {
      shown = clip;
      continue;
    }
    const Vec2 low = glm::max(shown->Min(), clip.Min());
    shown = Rect::Between(low, glm::max(low, glm::min(shown->Max(), clip.Max())));
  }
  return shown;
}

// Where a label's text stands in its box, which it may leave empty in part.
Rect PrintedRect(Label& label) {
  const Rect box = label.LocalRect();
  const Vec2 printed = label.PrintedSize();
  const Vec2 corner = box.Min() + (box.Size() - printed) * label.PivotOffset();
  return Rect::Between(corner, corner + printed);
}

// For a label of two lines or more: the least room between the ink of two neighbouring lines, as a share of
// its font size. None when no two neighbouring lines both have ink.
std::optional<float> InkGap(Label& label) {
  const TextLayout& layout = label.Layout();
  const auto lines = static_cast<size_t>(layout.LineCount());
  if (lines < 2 || !layout.Style().font) return std::nullopt;
  const float size = layout.Style().size;
  std::vector<float> bottoms(lines, std::numeric_limits<float>::max());
  std::vector<float> tops(lines, std::numeric_limits<float>::lowest());
  for (const TextLayout::Character& character : layout.Characters()) {
    const GlyphImage glyph = layout.Style().font->Rasterise(character.codePoint, size);
    if (glyph.image.Height() == 0) continue;
    const auto line = static_cast<size_t>(character.line);
    const float top = character.pen.y + static_cast<float>(glyph.top);
    tops[line] = std::max(tops[line], top);
    bottoms[line] = std::min(bottoms[line], top - static_cast<float>(glyph.image.Height()));
  }
  std::optional<float> least;
  for (size_t line = 1; line < lines; ++line) {
    if (tops[line] < bottoms[line] || tops[line - 1] < bottoms[line - 1]) continue;
    least =
        std::min(least.value_or(std::numeric_limits<float>::max()), (bottoms[line - 1] - tops[line]) / size);
  }
  return least;
}

void PushRect(lua_State* L, Rect rect) {
  lua_newtable(L);
  SetField(L, "left", rect.x);
  SetField(L, "bottom", rect.y);
  SetField(L, "right", rect.Max().x);
  SetField(L, "top", rect.Max().y);
}

void PutRect(lua_State* L, const char* key, Rect rect) {
  PushRect(L, rect);
  lua_setfield(L, -2, key);
}

// What decides which of two widgets is drawn over the other, as `order`: its panel's sorting layer and order,
// its render queue and its depth, compared in that order; and the `layer` by its name.
void PutDrawOrder(lua_State* L, const Widget& widget) {
  const Ref<Panel> panel = widget.GetPanel();
  if (!panel) return;
  const int layer = panel->SortingLayer();
  SetField(L, "layer", sorting_layers::NameOf(layer));
  lua_newtable(L);
  int index = 0;
  for (const int part : {layer, panel->SortingOrder(), widget.RenderQueue().value_or(0), widget.Depth()}) {
    lua_pushinteger(L, part);
    lua_rawseti(L, -2, ++index);
  }
  lua_setfield(L, -2, "order");
}

// The camera that draws the tree of a widget root, such as the game's or the desktop's notices. Each root is
// searched once a call.
class Cameras {
 public:
  Ref<Camera> Of(const Widget& widget) {
    const Ref<WidgetRoot> root = widget.Owner().GetComponentInParents<WidgetRoot>();
    if (!root) return EventCamera::CurrentCamera();
    const auto [found, isNew] = mByRoot.try_emplace(root.Get());
    if (isNew) {
      const std::vector<Ref<Camera>> cameras = root->Owner().GetComponentsInChildren<Camera>();
      found->second = cameras.empty() ? EventCamera::CurrentCamera() : cameras.front();
    }
    return found->second;
  }

 private:
  std::map<const WidgetRoot*, Ref<Camera>> mByRoot;
};

// Each widget that the last panel rebuild drew: `path`, `type`, `rect` (for a label, that of its text) and
// perhaps `clip` on the screen, with the `text` of a label and its `ink_gap`, the `sprite` of a sprite
// widget, whether a sprite is `sliced` and the `drawing` that its picture takes of its rect, the `shading`
// that draws it, the `alpha` that it is drawn with, and its `layer` and draw `order`. They come in the order
// of the tree, parents first.
int TOLUA_widgets(lua_State* L) {
  lua_newtable(L);
  int count = 0;
  Cameras cameras;
  for (const Ref<SceneObject> root : scene::TopLevel()) {
    root->ForEachComponentInChildren<Widget>([&](Widget& widget) {
      SceneObject& object = widget.Owner();
      const Ref<Camera> camera = cameras.Of(widget);
      if (!camera || !widget.RenderQueue() || Panel::AlphaAt(object) <= Panel::kLeastVisibleAlpha) return;
      // A hidden frame waits beyond the camera's far distance; what stands nearer than its near one is cut
      // too.
      const float distance = camera->WorldToScreenPoint(object.GetTransform().Position()).z;
      if (distance > camera->FarClip() || distance < camera->NearClip()) return;
      lua_newtable(L);
      SetField(L, "path", object.Path());
      SetField(L, "type", std::string(widget.Type().name));
      auto* label = dynamic_cast<Label*>(&widget);
      PutRect(L, "rect",
              OnScreen(*camera, object.GetTransform(), label ? PrintedRect(*label) : widget.LocalRect()));
      if (const std::optional<Rect> clip = ClipOnScreen(*camera, object, false)) {
        PutRect(L, "clip", *clip);
        PutRect(L, "clear", *ClipOnScreen(*camera, object, true));
      }
      if (label) SetField(L, "text", label->Text());
      if (const std::optional<float> gap = label ? InkGap(*label) : std::nullopt)
        SetField(L, "ink_gap", *gap);
      if (auto* sprite = dynamic_cast<BasicSprite*>(&widget)) {
        SetField(L, "sliced", sprite->GetSpriteType() == SpriteType::Sliced);
        PutRect(L, "drawing", OnScreen(*camera, object.GetTransform(), sprite->DrawingRect()));
      }
      if (const auto* sprite = dynamic_cast<const SpriteWidget*>(&widget))
        SetField(L, "sprite", sprite->SpriteName());
      if (const AssetPtr<Shader> shader = widget.GetShader())
        SetField(L, "shading", std::string(EnumName(shader->GetShading())));
      SetField(L, "alpha", widget.FinalAlpha());
      PutDrawOrder(L, widget);
      lua_rawseti(L, -2, ++count);
    });
  }
  return 1;
}

// Texels this opaque or more count as drawn: what is solid, but not the soft rim of an outline, nor smoke or
// glow.
constexpr uint8_t kDrawnAlpha = 192;

// The part of an image that its opaque texels take, in shares of its width and height from the bottom left;
// none when it has no such texel.
std::optional<Rect> OpaqueShare(const Image& image) {
  int left = image.Width(), right = -1, topRow = image.Height(), bottomRow = -1;
  for (int row = 0; row < image.Height(); ++row) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.At(x, row).a < kDrawnAlpha) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      topRow = std::min(topRow, row);
      bottomRow = std::max(bottomRow, row);
    }
  }
  if (right < 0) return std::nullopt;
  const Vec2 size(image.Width(), image.Height());
  return Rect::Between(Vec2(left, image.Height() - 1 - bottomRow) / size,
                       Vec2(right + 1, image.Height() - topRow) / size);
}

// Where on the screen a texture widget draws the opaque part of its whole texture, as `rect` of `widgets`
// has it; nil while it has no texture, or nothing opaque in it.
int TOLUA_drawn(lua_State* L) {
  const Ref<SceneObject> object = GetGameObject(1);
  if (!object) return luaL_argerror(L, 1, "no scene object");
  const Ref<TextureWidget> widget = object->GetComponent<TextureWidget>();
  if (!widget) return luaL_argerror(L, 1, "no texture widget");
  const AssetPtr<Texture> texture = widget->MainTexture();
  const Ref<Camera> camera = Cameras().Of(*widget);
  const std::optional<Rect> share =
      texture && camera ? OpaqueShare(texture->GetImage()) : std::optional<Rect>();
  if (!share) {
    lua_pushnil(L);
    return 1;
  }
  const Rect drawing = widget->DrawingRect();
  const Rect local = Rect::Between(drawing.Min() + share->Min() * drawing.Size(),
                                   drawing.Min() + share->Max() * drawing.Size());
  PushRect(L, OnScreen(*camera, object->GetTransform(), local));
  return 1;
}

// What the last frame drew, in the order drawn: each piece's `path` (that of the object whose component drew
// it) and the `rect` that its geometry covers on the screen. The camera's background is left out.
int TOLUA_pictured(lua_State* L) {
  const DrawList& picture = drawing::LastFrame();
  lua_newtable(L);
  int count = 0;
  for (const DrawList::Item& item : picture.Items()) {
    const auto* component = dynamic_cast<const Component*>(item.source.Get());
    if (component == nullptr) continue;
    lua_newtable(L);
    SetField(L, "path", component->Owner().Path());
    PutRect(L, "rect", picture.BoundsOf(item));
    lua_rawseti(L, -2, ++count);
  }
  return 1;
}

}  // namespace

void RegisterLayoutCalls() {
  FunctionX("pictured", TOLUA_pictured);
  FunctionX("widgets", TOLUA_widgets);
  FunctionX("drawn", TOLUA_drawn);
}

}  // namespace zambro::test
