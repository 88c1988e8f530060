// The members that widgets share with scene objects: the finders, the click switch and drawing.
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/render/sorting_layers.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite_widget.h"
#include "scripting/script_api.h"
#include "ui/script_api/game_object.h"
#include "ui/script_api/widget_classes.h"
#include "ui/widgets/interactable.h"
#include "ui/widgets/jelly_button.h"
#include "ui/widgets/shader_table.h"

namespace zambro {
namespace {

// A missing target is a script error with the caller's text, while a missing child only gives nil.
// The second argument selects the child through LuaToGameObject::SelectChild, and the component is
// looked up on the selected object alone.
template <class T>
int PutFound(std::string_view missingTargetText) {
  const Ref<SceneObject> target = GetGameObject(1);
  const Ref<SceneObject> object = LuaToGameObject::SelectChild(target, 2);
  if (!target) RaiseError(missingTargetText);
  return object ? Put(object->GetComponent<T>()) : PutNil();
}

int SwitchClicks(bool isOn) {
  const Ref<SceneObject> object = GetGameObject(1);
  InteractableComponent::CheckArg(object)->SetInteractable(isOn);
  // A jelly button has a switch of its own, so both are set to keep them in agreement.
  if (const Ref<NGUIJellyButton> jelly = object->GetComponent<NGUIJellyButton>())
    jelly->SetInteractable(isOn);
  return 0;
}

}  // namespace

int LuaToFontString::GetFontString(lua_State*) {
  return PutFound<Label>("Cann't find text arguments: Component:GetFontString");
}

int LuaToTexture::GetTexture(lua_State*) {
  return PutFound<SpriteWidget>("Cann't find texture arguments: GameObject:GetTexture");
}

int LuaToSlider::GetSlider(lua_State*) {
  return PutFound<Slider>("Cann't find texture arguments: GameObject:GetSlider");
}

int LuaToInteractable::Enable(lua_State*) { return SwitchClicks(true); }
int LuaToInteractable::Disable(lua_State*) { return SwitchClicks(false); }

// Puts the object's widgets to the left of x, or to the right of it.
int LuaToNGUILazyTexture::SetNGUIDocking(lua_State*) {
  constexpr int kRightSide = 2;
  Transform& transform = *GetTransform(1);
  // Only the size of the bounds counts, not their centre, so the edge meets x when the widgets are
  // centred on the object's origin.
  const float half = std::abs(widgets::RelativeBounds(transform).Size().x) * 0.5f;
  // With widgets 100 wide and x at 300, side 2 puts the object at 350; any other side, or none,
  // puts it at 250. The local y and z become 0.
  transform.SetLocalPosition({Get<float>(2) + (GetOr(3, 0) == kRightSide ? half : -half), 0.f, 0.f});
  return 0;
}

int LuaToNGUILazyTexture::SetNGUIGrayscale(lua_State*) {
  NGUIShaderMgr::SetNGUIGrayscale(GetGameObject(1), Get<bool>(2));
  return 0;
}

int LuaToNGUILazyTexture::GO_SetNGUIDrawAlpha(lua_State*) {
  // An object without a panel is left alone, with no error.
  if (const Ref<Panel> panel = Get<Panel>(1)) panel->SetAlpha(Get<float>(2));
  return 0;
}

// Nil gives the panel back the layer of the one above it.
int LuaToNGUILazyTexture::GO_SetNGUISortingLayer(lua_State*) {
  const Ref<Panel> panel = Get<Panel>(1);
  if (!panel) return 0;
  // Whatever IsString rejects takes this path, not just nil.
  if (!IsString(2)) {
    panel->SetSortingLayer(std::nullopt);
    return 0;
  }
  const auto name = Get<std::string>(2);
  // The name is turned into a layer and back. A name that does not survive the round trip is
  // unknown, and is refused before the panel changes.
  if (sorting_layers::NameOf(sorting_layers::FromName(name)) != name)
    throw std::invalid_argument("GO_SetNGUISortingLayer: no sorting layer " + name);
  panel->SetSortingLayer(name);
  return 0;
}

}  // namespace zambro
