// The script class "DragDropItem".
#include <string>
#include <string_view>

#include "scripting/script_api.h"
#include "ui/input/drag_drop_item.h"
#include "ui/script_api/game_object.h"
#include "ui/script_api/script_object.h"
#include "ui/script_api/scroll_classes.h"
#include "ui/widgets/jelly_button.h"

namespace zambro {
namespace {

DragDropItem& Self(std::string_view member) {
  return RequireObject<DragDropItem>("DragDropItem." + std::string(member));
}

int RecycleStation(lua_State*) {
  Self("RecycleStation").RecycleStation();
  return 0;
}

int SnapToStation(lua_State*) {
  Self("SnapToStation").SnapToStation(Get<Vec3>(2), Get<bool>(3));
  return 0;
}

int GetInteractable(lua_State*) {
  const Ref<DragDropItem> item = Get<DragDropItem>(1);
  return item ? Put(item->interactable()) : PutNil();
}

int SetInteractable(lua_State*) {
  const Ref<DragDropItem> item = Get<DragDropItem>(1);
  if (!item) return 0;
  const bool isInteractable = Get<bool>(kPropertyValue);
  item->SetInteractable(isInteractable);
  if (const Ref<NGUIJellyButton> button = item->GetComponent<NGUIJellyButton>()) {
    button->SetInteractable(isInteractable);
  }
  return 0;
}

int GetStaying(lua_State*) { return Put(Self("Staying").Staying()); }
int GetStayWhenRelease(lua_State*) { return Put(Self("StayWhenRelease").StayWhenRelease); }
int GetStayDragFree(lua_State*) { return Put(Self("StayDragFree").StayDragFree); }

int SetStayWhenRelease(lua_State*) {
  Self("StayWhenRelease").StayWhenRelease = Get<bool>(kPropertyValue);
  return 0;
}

int SetStayDragFree(lua_State*) {
  Self("StayDragFree").StayDragFree = Get<bool>(kPropertyValue);
  return 0;
}

}  // namespace

void LuaToDragDropItem::Register(lua_State*) {
  const auto scope = RgsClass<DragDropItem, Component>("DragDropItem");
  ClassType<DragDropItem>();
  FunctionX("SetScript", LuaToScriptObject::SetScript);
  FunctionX("GetScript", LuaToScriptObject::GetScript);
  FunctionX("RecycleStation", RecycleStation);
  FunctionX("SnapToStation", SnapToStation);
  PropertyX("interactable", GetInteractable, SetInteractable);
  PropertyX("StayWhenRelease", GetStayWhenRelease, SetStayWhenRelease);
  PropertyX("Staying", GetStaying, nullptr);
  PropertyX("StayDragFree", GetStayDragFree, SetStayDragFree);
  PropertyX("GO_index", LuaToGameObject::get_GO_gameId, LuaToGameObject::set_GO_gameId);
  PropertyX("GO_depth", LuaToGameObject::get_GO_depth, LuaToGameObject::set_GO_depth);
}

}  // namespace zambro
