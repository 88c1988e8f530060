// The script class "FontString".
#include "core/app/game_resident.h"
#include "platform/render/font.h"
#include "platform/widgets/bitmap_font.h"
#include "platform/widgets/label.h"
#include "platform/widgets/typewriter.h"
#include "scripting/script_api.h"
#include "ui/script_api/game_object.h"
#include "ui/script_api/script_object.h"
#include "ui/script_api/widget_classes.h"

namespace zambro {
namespace {

int SetTextHeight(lua_State*) {
  RequireArgCount(2, R"(Usage: SetTextHeight("fontHeight"))");
  RequireTypes<Label, float>("FontString:SetTextHeight");
  // Fractions are dropped downward, so 24.9 sets a size of 24. The argument count of 2 above
  // includes the label itself.
  Get<Label>(1)->SetFontSize(FloorToInt(Get<float>(2)));
  return 0;
}

// A nil font leaves the label the one it has.
int SetTextSpace(lua_State*) {
  // Nil is accepted as a font so that a script can change the spacing alone. Other values that are
  // no font are an error.
  if (!IsType<Label>(1) || !(IsNil(2) || IsType<Font>(2))) RaiseInvalidArguments("FontString:SetTextSpace");
  Label& label = *Get<Label>(1);
  if (const AssetPtr<Font> font = Get<AssetPtr<Font>>(2)) label.SetFont(font);
  // An omitted spacing is reset to 0 here, while SetBitmapFont keeps the present one. With
  // spacings of 4 and 2, passing just 6 leaves 6 and 0 here, but 6 and 2 there.
  label.SetSpacingX(GetOr(3, 0));
  label.SetSpacingY(GetOr(4, 0));
  return 0;
}

int SetBitmapFont(lua_State*) {
  // The second argument has to resolve to a scene object. If that object carries no BitmapFont,
  // the label keeps its font, yet the spacings below are still applied.
  if (!IsType<Label>(1) || !GetGameObject(2)) RaiseInvalidArguments("FontString:SetBitmapFont");
  Label& label = *Get<Label>(1);
  if (const Ref<BitmapFont> font = Get<BitmapFont>(2)) label.SetBitmapFont(font);
  label.SetSpacingX(GetOr(3, label.SpacingX()));
  label.SetSpacingY(GetOr(4, label.SpacingY()));
  return 0;
}

// The parameter is a reference to the resident's variable, so the material is read when the script
// calls, not at registration. It may therefore be loaded after the class is registered. A label
// has one material, so a new outline replaces the last.
template <const AssetPtr<Material>& kOutline>
int SetOutline(lua_State*) {
  Get<Label>(1)->SetMaterial(kOutline);
  return 0;
}

int SetTextColor(lua_State*) {
  RequireArgCount(2, R"(Usage: SetTextColor("textColor"))");
  RequireTypes<Label, Color>("FontString:SetTextColor");
  Get<Label>(1)->SetColor(Get<Color>(2));
  return 0;
}

int GetIsTypingEffect(lua_State*) {
  const Ref<Typewriter> typewriter = Get<Typewriter>(1);
  // A label without a typewriter reports false, so scripts need no check of their own.
  return Put(typewriter && typewriter->IsTyping());
}

int SetTypingEffect(lua_State* L) {
  const Ref<Typewriter> typewriter = Get<Typewriter>(1);
  if (!typewriter) return 0;
  // Leaving out the argument, or passing something that is not a boolean, starts the effect. Just
  // an explicit false finishes it.
  if (!lua_isboolean(L, 2) || Get<bool>(2)) {
    typewriter->Restart();
  } else {
    typewriter->Finish();
  }
  return 0;
}

int SetTypingPerSecond(lua_State*) {
  if (const Ref<Typewriter> typewriter = Get<Typewriter>(1)) {
    typewriter->SetCharactersPerSecond(Get<int>(2));
    // A run in progress is finished after the rate changes. To see text typed at the new rate, the
    // script has to start the effect again.
    typewriter->Finish();
  }
  return 0;
}

// Both accessors of "text" go through here. A table that holds no label gets the unknown member
// message and anything else the nil one. The dereference below relies on RaiseError not returning.
Label& TextOwner() {
  const Ref<Label> label = Get<Label>(1);
  if (!label) RaiseError(IsTable(1) ? "Unknown member name text" : "Attempt to index text on a nil value");
  return *label;
}

int GetText(lua_State*) { return Put(TextOwner().Text()); }

int SetText(lua_State*) {
  TextOwner().SetText(Get<std::string_view>(kPropertyValue));
  return 0;
}

}  // namespace

void LuaToFontString::Register(lua_State*) {
  const auto scope = RgsClass<Label, Component>("FontString");
  FunctionX("SetVisible", LuaToScriptObject::SetVisible);
  FunctionX("SetTextHeight", SetTextHeight);
  FunctionX("SetTextSpace", SetTextSpace);
  FunctionX("SetBitmapFont", SetBitmapFont);
  FunctionX("SetOutline8White", SetOutline<GameResident::OUTLINE8WHITE>);
  FunctionX("SetOutline8Blue", SetOutline<GameResident::OUTLINE8BLUE>);
  FunctionX("SetOutline8DarkBlue", SetOutline<GameResident::OUTLINE8DARKBLUE>);
  FunctionX("SetOutline8Red", SetOutline<GameResident::OUTLINE8RED>);
  FunctionX("SetOutline8DarkRed", SetOutline<GameResident::OUTLINE8DARKRED>);
  FunctionX("SetOutline8Green", SetOutline<GameResident::OUTLIEN8GREEN>);
  FunctionX("SetOutline8DarkGreen", SetOutline<GameResident::OUTLIEN8DARKGREEN>);
  FunctionX("SetOutline8DarkBlack", SetOutline<GameResident::OUTLINE8BLACK>);
  // Placement is shared with scene objects, so labels follow the same rule of keeping z when it is
  // left out.
  FunctionX("SetPosition", LuaToGameObject::GO_SetPosition);
  FunctionX("GetPosition", LuaToGameObject::GO_GetPosition);
  FunctionX("SetTextColor", SetTextColor);
  FunctionX("GetIsTypingEffect", GetIsTypingEffect);
  FunctionX("SetTypingEffect", SetTypingEffect);
  FunctionX("SetTypingPerSecond", SetTypingPerSecond);
  FunctionX("TweenNGUIPopScale", LuaToGameObject::GO_TweenNGUIPopScale);
  PropertyX("text", GetText, SetText);
}

}  // namespace zambro
