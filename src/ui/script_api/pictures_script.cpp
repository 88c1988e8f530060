// The script classes "TextureGraphic", "NGUILazyTexture" and "NGUIHttpTexture".
#include <algorithm>
#include <string>

#include "platform/widgets/sprite_widget.h"
#include "scripting/script_api.h"
#include "ui/script_api/game_object.h"
#include "ui/script_api/script_object.h"
#include "ui/script_api/widget_classes.h"
#include "ui/widgets/file_texture.h"
#include "ui/widgets/lazy_texture.h"
#include "ui/widgets/shader_table.h"

namespace zambro {
namespace {

void TakePictureSize(Widget& widget) {
  // The aspect rule is released first, so that no tie between width and height constrains the size
  // taken next. ResetToShape uses the opposite order because it wants a rule to remain.
  widget.SetAspectRule(AspectRule::Free);
  widget.MakePixelPerfect();
}

int SetSprite(lua_State* L) {
  // This text has no colon after "method".
  if (!IsType<SpriteWidget>(1)) RaiseError("invalid arguments to method TextureGraphic:SetTexture");
  SpriteWidget& sprite = *Get<SpriteWidget>(1);
  sprite.SetSpriteName(Get<std::string>(2));
  // Resizing is optional and needs a real true; a missing argument or another type keeps the
  // present size. The name is set first, so the size belongs to the new sprite.
  if (lua_isboolean(L, 3) && Get<bool>(3)) TakePictureSize(sprite);
  return 0;
}

int SetDrawFlip(lua_State*) {
  // Fetching the base type lets one function serve both TextureGraphic and NGUILazyTexture. An
  // argument that is no such sprite is ignored without an error.
  if (const Ref<BasicSprite> sprite = Get<BasicSprite>(1)) {
    // The number is clamped before the cast so that it stays in the enum's range: -1 becomes 0,
    // and anything above Both becomes Both.
    sprite->SetFlip(static_cast<SpriteFlip>(std::clamp(Get<int>(2), 0, static_cast<int>(SpriteFlip::Both))));
  }
  return 0;
}

// Argument 2 is the file's URI and argument 3 tells whether the widget gives up its aspect rule
// for the picture's size. SetHttpTexture takes the same arguments but hands the address to
// SetHttpUri.
int SetLazyTexture(lua_State*) {
  RequireTypes<NGUILazyTexture>("NGUILazyTexture:SetTexture");
  NGUILazyTexture& picture = *Get<NGUILazyTexture>(1);
  picture.SetFileUri(Get<std::string_view>(2));
  if (Get<bool>(3)) TakePictureSize(picture);
  return 0;
}

int SetTextureColor(lua_State*) {
  RequireTypes<NGUILazyTexture, Color>("NGUILazyTexture:SetTextureColor");
  Get<NGUILazyTexture>(1)->SetColor(Get<Color>(2));
  return 0;
}

int SetFillAmount(lua_State*) {
  RequireTypes<NGUILazyTexture, float>("NGUILazyTexture:SetFillAmount");
  // The amount is passed on as given, with no clamping at this level.
  Get<NGUILazyTexture>(1)->SetFillAmount(Get<float>(2));
  return 0;
}

int SetTextureGrayscale(lua_State*) {
  RequireTypes<NGUILazyTexture>("NGUILazyTexture:SetGrayscale");
  // Grayscale is set through the shader manager and not on the picture itself, so changes to the
  // effect belong there.
  NGUIShaderMgr::SetGrayscale(*Get<NGUILazyTexture>(1), Get<bool>(2));
  return 0;
}

int SetHttpTexture(lua_State*) {
  RequireTypes<NGUIHttpTexture>("NGUIHttpTexture:SetHttpTexture");
  NGUIHttpTexture& picture = *Get<NGUIHttpTexture>(1);
  picture.SetHttpUri(Get<std::string_view>(2));
  if (Get<bool>(3)) TakePictureSize(picture);
  return 0;
}

// Members common to the three picture classes. It opens no scope of its own, so it must be called
// while the caller's class scope is alive.
void AddPlacingMembers() {
  FunctionX("SetVisible", LuaToScriptObject::SetVisible);
  FunctionX("SetPosition", LuaToGameObject::GO_SetPosition);
  FunctionX("GetPosition", LuaToGameObject::GO_GetPosition);
  FunctionX("SetBaseOnWidth", LuaToScriptObject::SetBaseOnWidth);
  FunctionX("SetBaseOnHeight", LuaToScriptObject::SetBaseOnHeight);
}

// Registered for the lazy and the HTTP texture; TextureGraphic offers neither member.
void AddDrawingMembers() {
  FunctionX("SetDrawDepth", LuaToScriptObject::SetNGUIDrawDepth);
  FunctionX("SetDrawAlpha", LuaToScriptObject::SetDrawAlpha);
}

}  // namespace

void LuaToTexture::Register(lua_State*) {
  const auto scope = RgsClass<SpriteWidget, Component>("TextureGraphic");
  ClassType<SpriteWidget>();
  AddPlacingMembers();
  FunctionX("SetTexture", SetSprite);
  FunctionX("SetDrawFlip", SetDrawFlip);
  FunctionX("Enable", LuaToInteractable::Enable);
  FunctionX("Disable", LuaToInteractable::Disable);
  // The same accessors as on scene objects, so the index read through a widget is the one stored
  // on its object. NGUIHttpTexture does not register this property.
  PropertyX("GO_index", LuaToGameObject::get_GO_gameId, LuaToGameObject::set_GO_gameId);
}

void LuaToNGUILazyTexture::Register(lua_State*) {
  const auto scope = RgsClass<NGUILazyTexture, Component>("NGUILazyTexture");
  ClassType<NGUILazyTexture>();
  AddPlacingMembers();
  AddDrawingMembers();
  FunctionX("SetTexture", SetLazyTexture);
  FunctionX("SetTextureColor", SetTextureColor);
  FunctionX("SetFillAmount", SetFillAmount);
  FunctionX("SetDrawFlip", SetDrawFlip);
  FunctionX("SetGrayscale", SetTextureGrayscale);
  PropertyX("GO_index", LuaToGameObject::get_GO_gameId, LuaToGameObject::set_GO_gameId);
}

void LuaToHttpTexture::Register(lua_State*) {
  const auto scope = RgsClass<NGUIHttpTexture, Component>("NGUIHttpTexture");
  ClassType<NGUIHttpTexture>();
  AddPlacingMembers();
  AddDrawingMembers();
  FunctionX("SetHttpTexture", SetHttpTexture);
}

}  // namespace zambro
