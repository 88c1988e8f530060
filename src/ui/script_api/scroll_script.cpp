// The script module "ScrollView", and the classes "ScrollObjects", "ScrollEndless" and "ScrollSurface".
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "platform/widgets/panel.h"
#include "scripting/script_api.h"
#include "ui/motion/tween_effects.h"
#include "ui/script_api/scroll_classes.h"
#include "ui/scroll/scroll_endless.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/scroll/scroll_settings.h"
#include "ui/scroll/scroll_surface.h"
#include "ui/scroll/scroll_view.h"

namespace zambro {
namespace {

// These throw for a missing one.
Z3OVScrollObjects& List() { return *Get<Z3OVScrollObjects>(1); }
Z3OVScrollEndless& Pager() { return *Get<Z3OVScrollEndless>(1); }

// The list's or pager's object that the first argument's settings name.
Ref<SceneObject> FindTabGrid() {
  const Ref<M3SVSettings> settings = GetGameObject(1)->GetComponent<M3SVSettings>();
  // Null comes back both when the object has no settings and when its settings name no grid. The
  // callers turn this into a null result or do nothing.
  return settings && settings->TabGrid ? &settings->TabGrid->Owner() : nullptr;
}

int SetScrollWheelFactor(lua_State*) {
  if (const Ref<Z3OVScrollView> view = Z3OVScrollView::At(FindTabGrid()))
    view->scrollWheelFactor = Get<float>(2);
  return 0;
}

// Serves lists and pagers alike. A grid that holds the other kind gives the script null, so a
// script can use the call to find out which it has.
template <class Content>
int GetContent(lua_State*) {
  const Ref<SceneObject> grid = FindTabGrid();
  return Put(grid ? grid->GetComponent<Content>() : nullptr);
}

template <class Content>
int SetScrollAlpha(lua_State*) {
  // The alpha belongs to the scroll view's panel, so it affects all that the panel draws and not
  // single slots.
  const Ref<Panel> panel = Get<Content>(1)->GetScrollView()->GetPanel();
  if (!panel) return 0;
  // A third argument is the fade's duration and starts a fade from the present alpha; without it
  // the alpha changes at once.
  if (IsArg(3)) {
    DOTweenExtension::DOFade(panel, Get<float>(2), Get<float>(3));
  } else {
    panel->SetAlpha(Get<float>(2));
  }
  return 0;
}

int InitList(lua_State*) {
  List().Init();
  return 0;
}

int ResetPosition(lua_State*) {
  List().ResetPosition(false);
  return 0;
}

int RepositionNow(lua_State*) {
  List().RepositionNow();
  return 0;
}

int ConstrainOffset(lua_State*) {
  return Put(
      RequireObject<Z3OVScrollObjects>("ScrollObjects.ConstraitOffset").GetScrollView()->ConstrainOffset());
}

int SetRestrictBounds(lua_State*) {
  Z3OVScrollView& view = *List().GetScrollView();
  // The cached bounds are dropped first, so that the restriction measures the content as it is now
  // and not as it was before slots moved or changed.
  view.InvalidateBounds();
  // Anything but a boolean counts as false, so the argument may be left out.
  view.RestrictWithinBounds(IsType<bool>(2) && Get<bool>(2));
  return 0;
}

int RestrainList(lua_State*) {
  // As in SetRestrictBounds, old bounds have to go before the list is restrained against them.
  List().GetScrollView()->InvalidateBounds();
  List().RestrainScroll(Get<int>(2));
  return 0;
}

// What is no function clears the callback.
int SetListCallback(std::string_view name, Callback<> Z3OVScrollObjects::* callback) {
  // The property name is part of the error text, so a wrong object is reported with the callback
  // being assigned.
  auto& list = RequireObject<Z3OVScrollObjects>("ScrollObjects." + std::string(name));
  const LuaFunction function =
      IsType<LuaFunction>(kPropertyValue) ? Get<LuaFunction>(kPropertyValue) : nullptr;
  // The named function and the delegate are set from the same value, so clearing the property
  // empties both.
  list.SetScriptFunc(name, function);
  list.*callback = MakeDelegateV<>(function);
  return 0;
}

int InitPager(lua_State*) {
  Z3OVScrollEndless& pager = Pager();
  // The pager is woken first, then given its slot count, and Init comes last so that it works with
  // the new count.
  pager.ForceAwake();
  // Just whole numbers are taken: 5 or 5.0 sets five slots, while 2.5, a missing argument or
  // another type keeps the count the pager already has. The type test comes first because the
  // comparison reads the argument as a number.
  if (IsNumber(2) && Get<double>(2) == std::floor(Get<double>(2))) pager.SURFACE_NUM = Get<int>(2);
  pager.Init();
  return 0;
}

int GetTab(lua_State*) {
  const auto& slots = Pager().GetTab();
  // The slots are copied into a new array. A script that reorders or empties it does not disturb
  // the pager's own container, and an array kept for later does not follow changes in the pager.
  return Put(std::make_shared<HostArray>(VariantList(slots.begin(), slots.end())));
}

int SetDragReachedPage(lua_State*) {
  // A plain store: nothing is moved or refreshed by this call.
  Pager().mPagedMaxReach = Get<int>(2);
  return 0;
}

int SetCenterOnIndex(lua_State*) {
  Pager().SetCenterOnIndex(Get<int>(2), Get<bool>(3));
  return 0;
}

int SetGapOnSurface(lua_State*) {
  Pager().mSegSurf = Get<int>(2);
  return 0;
}

int RestrainPager(lua_State*) {
  // Takes just the index from the script; the second argument is fixed to true.
  Pager().RestrainScroll(Get<int>(2), true);
  return 0;
}

// What is no function leaves the callback as it is.
int SetOnDragingPage(lua_State*) {
  auto& pager = RequireObject<Z3OVScrollEndless>("Z3OVScrollEndless.OnDragingPage");
  // Assigning nil therefore does not detach the handler, in contrast to the list's callbacks,
  // which SetListCallback clears.
  if (IsType<LuaFunction>(kPropertyValue))
    pager.onDragingPage = MakeDelegateV<int>(Get<LuaFunction>(kPropertyValue));
  return 0;
}

}  // namespace

void LuaToScrollView::Register(lua_State*) {
  // This is a module and not a class: its functions receive the object that carries the settings
  // as argument 1 and look up the list or pager from there.
  const auto scope = RgsM("ScrollView");
  FunctionX("SetScrollWheelFactor", SetScrollWheelFactor);
  FunctionX("GetScrollEndless", GetContent<Z3OVScrollEndless>);
  FunctionX("GetScrollObjects", GetContent<Z3OVScrollObjects>);
}

void LuaToScrollObjects::Register(lua_State*) {
  using Self = Z3OVScrollObjects;
  const auto scope = RgsClass<Self, Component>("ScrollObjects");
  ClassType<Self>();
  FunctionX("Init", InitList);
  FunctionX("ResetPosition", ResetPosition);
  FunctionX("RepositionNow", RepositionNow);
  FunctionX("ConstrainOffset", ConstrainOffset);
  FunctionX("SetRestrictBounds", SetRestrictBounds);
  FunctionX("RestrainScroll", RestrainList);
  FunctionX("SetScrollAlpha", SetScrollAlpha<Self>);
  // The callbacks have no getter, so scripts can assign but not read them. The lambdas capture
  // nothing, which lets them serve as plain Lua functions, so each has to repeat its name and
  // member.
  PropertyX("OnDragWithinBounds", nullptr,
            [](lua_State*) { return SetListCallback("OnDragWithinBounds", &Self::onDragWithinBounds); });
  PropertyX("OnDragWhenFinished", nullptr,
            [](lua_State*) { return SetListCallback("OnDragWhenFinished", &Self::onDragWhenFinished); });
  PropertyX("OnDragWhenStarted", nullptr,
            [](lua_State*) { return SetListCallback("OnDragWhenStarted", &Self::onDragWhenStarted); });
  PropertyX("OnDragAfterRecycle", nullptr,
            [](lua_State*) { return SetListCallback("OnDragAfterRecycle", &Self::onDragAfterRecycle); });
}

void LuaToScrollEndless::Register(lua_State*) {
  using Self = Z3OVScrollEndless;
  const auto scope = RgsClass<Self, Component>("ScrollEndless");
  ClassType<Self>();
  FunctionX("Init", InitPager);
  FunctionX("GetTab", GetTab);
  // The 2 tells Setter to take the value from argument 2, as in a method call. The property
  // setters elsewhere leave it out.
  FunctionX("SetCapacity", Setter<&Self::SetCapacity, 2>);
  FunctionX("SetDragScroll", Setter<&Self::SetDragScroll, 2>);
  FunctionX("SetDragReachedPage", SetDragReachedPage);
  FunctionX("SetDragMomentum", Setter<&Self::SetDragMomentum, 2>);
  FunctionX("SetCenterOnIndex", SetCenterOnIndex);
  FunctionX("SetCenterOnChild", Setter<&Self::SetCenterOnScroll, 2>);
  FunctionX("SetGapOnSurface", SetGapOnSurface);
  FunctionX("RestrainScroll", RestrainPager);
  FunctionX("SetScrollAlpha", SetScrollAlpha<Self>);
  PropertyX("OnDragingPage", nullptr, SetOnDragingPage);
}

int LuaToScrollSurface::ResetItem(lua_State*) {
  // A wrong or missing slot raises an error that names the member, whereas GetIsNearest answers
  // false for it.
  RequireObject<ScrollSurface>("ScrollSurface.ResetItem").ResetItem();
  return 0;
}

int LuaToScrollSurface::GetIsNearest(lua_State*) {
  const Ref<ScrollSurface> slot = Get<ScrollSurface>(1);
  return Put(slot && slot->GetIsNearest());
}

int LuaToScrollSurface::Get_Is_gid(lua_State*) {
  return Put(RequireObject<ScrollSurface>("ScrollSurface.gid").gid());
}

void LuaToScrollSurface::Register(lua_State*) {
  const auto scope = RgsClass<ScrollSurface, Component>("ScrollSurface");
  ClassType<ScrollSurface>();
  FunctionX("ResetItem", ResetItem);
  FunctionX("GetIsNearest", GetIsNearest);
  // Read-only and taken from the slot's gid. On scene objects and pictures the same property name
  // is writable and stored in GameIndexComponent, so the two are not interchangeable.
  PropertyX("GO_index", Get_Is_gid, nullptr);
}

}  // namespace zambro
