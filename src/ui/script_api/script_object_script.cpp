/*
 * Gives script classes their shared members for event handlers, names, visibility and widget size.
 * SetScript and RemoveScript both end in BindHandler, which picks the listener slot for a handler
 * and lets Bind store the function, with null meaning removal. The members check their script
 * arguments first, mostly through the Require helpers, and then act on the object or widget. The
 * two sizing members share ResetToShape, which has to run before the new width or height is set.
 */
#include "platform/widgets/tools.h"
#include "platform/widgets/widget.h"
#include "scripting/script_api.h"
#include "ui/frames/activation.h"
#include "ui/frames/script_listener.h"
#include "ui/input/drag_drop_item.h"
#include "ui/script_api/game_object.h"
#include "ui/script_api/script_object.h"

namespace zambro {
namespace {

// A null function empties the slot.
template <class Listener = NGUIScriptListener, class SlotOwner, class... Args>
void Bind(SceneObject& object, Callback<Args...> SlotOwner::* slot, NGUIScriptHandler handler,
          const LuaFunction& function) {
  // DragDropItem keeps its own slots, so the listener type is a parameter and must be the one that
  // owns the slot.
  Listener& listener = Listener::GetScript(object);
  // The function is recorded under the handler's name and also wrapped in the slot's delegate.
  // Both have to change together, or the listener would hold two different handlers for one event.
  listener.SetScriptFunc(EnumName(handler), function);
  listener.*slot = MakeDelegateV<Args...>(function);
}

// Four names are accepted but bind nothing: OnPointerUp, OnUpdateSelect, OnPointerEnter and
// OnPointerExit. Setting them raises no error.
void BindHandler(SceneObject& object, NGUIScriptHandler handler, const LuaFunction& function) {
  using enum NGUIScriptHandler;
  switch (handler) {
    case OnClick: return Bind(object, &EventListener::mOnClick, handler, function);
    case OnPointerDown: return Bind(object, &EventListener::mOnPress, handler, function);
    case OnSelect: return Bind(object, &EventListener::mOnSelect, handler, function);
    case OnDragStart: return Bind(object, &EventListener::mOnDragStart, handler, function);
    case OnDrag: return Bind(object, &EventListener::mOnDrag, handler, function);
    case OnDragStop: return Bind(object, &EventListener::mOnDragEnd, handler, function);
    case OnDragDropStart:
      return Bind<DragDropItem>(object, &DragDropItem::onDragDropStart, handler, function);
    case OnDragDropRelease:
      return Bind<DragDropItem>(object, &DragDropItem::onDragDropRelease, handler, function);
    case OnTooltip: return Bind(object, &EventListener::mOnTooltip, handler, function);
    default: return;  // No event stands behind the other names.
  }
}

// Not every handler can be removed, and removing one adds no component.
bool IsRemovable(const SceneObject& object, NGUIScriptHandler handler) {
  using enum NGUIScriptHandler;
  switch (handler) {
    case OnClick:
    case OnPointerDown:
    case OnDrag:
    // The listener must already exist, because binding, even of null, goes through the listener's
    // GetScript.
    case OnDragStop: return static_cast<bool>(object.GetComponent<NGUIScriptListener>());
    case OnDragDropStart:
    case OnDragDropRelease: return static_cast<bool>(object.GetComponent<DragDropItem>());
    // OnSelect, OnDragStart and OnTooltip end here too: they can be set and replaced, but
    // RemoveScript leaves them in place.
    default: return false;
  }
}

Widget& ResetToShape(std::string_view method, AspectRule rule) {
  RequireTypes<Widget>(method);
  Widget& widget = *Get<Widget>(1);
  // The widget first takes its natural size, so the aspect rule set next has the picture's own
  // proportions to hold. The caller then sets one side through the returned widget.
  widget.MakePixelPerfect();
  widget.SetAspectRule(rule);
  return widget;
}

}  // namespace

int LuaToScriptObject::SetScript(lua_State*) {
  RequireArgCount(3, "Usage: SetScript(\"type\", function)");
  auto& object = RequireSelf<SceneObject>("LuaToScriptObject:SetScript");
  // Nil is refused here, so a script cannot clear a handler by setting it; it has to call
  // RemoveScript.
  if (!IsType<LuaFunction>(3)) RaiseError("Lua callback type must be LuaFunction!");
  BindHandler(object, Get<NGUIScriptHandler>(2), Get<LuaFunction>(3));
  return 0;
}

int LuaToScriptObject::RemoveScript(lua_State*) {
  RequireArgCount(2, "Usage: RemoveScript(\"type\")");
  auto& object = RequireSelf<SceneObject>("LuaToScriptObject:RemoveScript");
  const NGUIScriptHandler handler = Get<NGUIScriptHandler>(2);
  // Removal is binding null, which keeps the choice of slot in one place for both directions.
  if (IsRemovable(object, handler)) BindHandler(object, handler, nullptr);
  return 0;
}

int LuaToScriptObject::GetScript(lua_State*) {
  RequireArgCount(2, "Usage: GetScript(\"type\")");
  return 0;
}

int LuaToScriptObject::GetName(lua_State*) {
  RequireArgCount(1, "Usage: GetName()");
  return Put(RequireSelf<SceneObject>("LuaToScriptObject:GetName").Name());
}

int LuaToScriptObject::SetVisible(lua_State*) {
  RequireArgCount(2, "Usage: SetVisible(bool)");
  RequireTypes<Component, bool>("Component:SetVisible");
  // The check above asks for a component, but what is switched is the scene object it resolves to,
  // so everything else on that object is hidden as well.
  M5UITools::SetActive(GetGameObject(1), Get<bool>(2));
  return 0;
}

int LuaToScriptObject::MarkParentAsChanged(lua_State*) {
  RequireTypes<SceneObject>("GameObject:MarkAsChanged");
  widgets::MarkParentAsChanged(*GetGameObject(1));
  return 0;
}

int LuaToScriptObject::SetDrawAlpha(lua_State*) {
  RequireArgCount(2, "Usage: SetDrawAlpha(bool)");
  RequireTypes<Widget>("Component:SetDrawAlpha");
  Get<Widget>(1)->SetAlpha(Get<float>(2));
  return 0;
}

int LuaToScriptObject::SetNGUIDrawDepth(lua_State*) {
  // Without a widget the call does nothing, unlike SetDrawAlpha, which requires one.
  if (const Ref<Widget> widget = LuaToGameObject::GetSelfComponent<Widget>(3)) widget->SetDepth(Get<int>(2));
  return 0;
}

int LuaToScriptObject::SetBaseOnWidth(lua_State*) {
  // The order matters: the reset would overwrite a width set before it. The height is left to the
  // aspect rule.
  ResetToShape("Component:SetBaseOnWidth", AspectRule::BasedOnWidth).SetWidth(Get<int>(2));
  return 0;
}

int LuaToScriptObject::SetBaseOnHeight(lua_State*) {
  ResetToShape("Component:SetBaseOnHeight", AspectRule::BasedOnHeight).SetHeight(Get<int>(2));
  return 0;
}

}  // namespace zambro
