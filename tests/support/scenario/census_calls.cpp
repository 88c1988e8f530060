// The calls of `Drive` that count what the game holds, so that a long run can tell whether anything piles up.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/device/system.h"
#include "platform/render/drawing.h"
#include "platform/render/graphics_device.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "scripting/converters/object_converters.h"
#include "scripting/script_api.h"
#include "support/scenario/scenario.h"
#include "ui/motion/tween_id.h"

namespace zambro::test {
namespace {

constexpr double kKibibyte = 1024.;

// Whether each frame goes to the graphics device too, as a window's would. Its copies are then counted.
bool gIsPresenting = false;

// Inactive objects too, below the active top level.
int32_t CountSceneObjects() {
  int32_t count = 0;
  for (const Ref<SceneObject> root : scene::TopLevel()) {
    root->ForEachComponentInChildren<Transform>([&count](Transform&) { ++count; }, Inactive::Include);
  }
  return count;
}

// luaL_ref numbers its references from 1 without gaps, and chains the freed ones from slot 0.
int32_t CountReferences(lua_State* L) {
  int32_t count = static_cast<int32_t>(lua_objlen(L, LUA_REGISTRYINDEX));
  lua_rawgeti(L, LUA_REGISTRYINDEX, 0);
  while (lua_tointeger(L, -1) > 0) {
    --count;
    lua_rawgeti(L, LUA_REGISTRYINDEX, static_cast<int>(lua_tointeger(L, -1)));
    lua_remove(L, -2);
  }
  lua_pop(L, 1);
  return count;
}

// The pixels of a picture of that size, as a copy of it takes; a trilinear texture's smaller copies are not
// counted.
double Kibibytes(glm::ivec2 size) {
  return static_cast<double>(size.x) * size.y * static_cast<double>(sizeof(Pixel)) / kKibibyte;
}

double TextureKibibytes(const std::vector<AssetPtr<Texture>>& textures) {
  double kibibytes = 0.;
  for (const AssetPtr<Texture>& texture : textures)
    kibibytes += Kibibytes({texture->Width(), texture->Height()});
  return kibibytes;
}

int TOLUA_census(lua_State* L) {
  const device::MemoryUse memory = device::MeasureMemory();
  const std::vector<AssetPtr<Texture>> textures = PkgBundleMgr::LoadedTextures();
  lua_newtable(L);
  SetField(L, "scene_objects", CountSceneObjects());
  SetField(L, "engine_objects", static_cast<int32_t>(Object::LiveCount()));
  SetField(L, "tweens", static_cast<int32_t>(tween::ActiveCount()));
  SetField(L, "routines", static_cast<int32_t>(routines::RunningCount()));
  SetField(L, "references", CountReferences(L));
  SetField(L, "textures", static_cast<int32_t>(textures.size()));
  SetField(L, "texture_kib", TextureKibibytes(textures));
  if (gIsPresenting) {
    const std::vector<GraphicsDevice::HeldCopy> copies = window::Device().HeldCopies();
    double kibibytes = 0.;
    for (const GraphicsDevice::HeldCopy& copy : copies) kibibytes += Kibibytes(copy.size);
    SetField(L, "copies", static_cast<int32_t>(copies.size()));
    SetField(L, "copy_kib", kibibytes);
  }
  SetField(L, "heap_kib", static_cast<double>(memory.heapUsed) / kKibibyte);
  SetField(L, "resident_kib", static_cast<double>(memory.processResident) / kKibibyte);
  return 1;
}

// The names of the textures that the store has loaded, sorted.
int TOLUA_textures(lua_State* L) {
  std::vector<std::string> names;
  for (const AssetPtr<Texture>& texture : PkgBundleMgr::LoadedTextures()) names.push_back(texture->Name());
  std::ranges::sort(names);
  lua_createtable(L, static_cast<int>(names.size()), 0);
  for (size_t i = 0; i < names.size(); ++i) {
    lua_pushlstring(L, names[i].data(), names[i].size());
    lua_rawseti(L, -2, static_cast<int>(i + 1));
  }
  return 1;
}

// Whether the store has loaded a texture of that name.
int TOLUA_has_texture(lua_State* L) {
  const std::string_view name = luaL_checkstring(L, 1);
  const std::vector<AssetPtr<Texture>> textures = PkgBundleMgr::LoadedTextures();
  lua_pushboolean(L, std::ranges::any_of(textures, [&](const AssetPtr<Texture>& texture) {
                    return texture->Name() == name;
                  }));
  return 1;
}

// From now on each frame is presented to the graphics device, drawn into a window of one pixel.
int TOLUA_present(lua_State*) {
  gIsPresenting = true;
  return 0;
}

// Whether the graphics device holds a copy of a texture of that name.
int TOLUA_has_copy(lua_State* L) {
  const std::string_view name = luaL_checkstring(L, 1);
  if (!gIsPresenting) return luaL_error(L, "nothing is presented: call Drive.present() first");
  const std::vector<GraphicsDevice::HeldCopy> copies = window::Device().HeldCopies();
  lua_pushboolean(L, std::ranges::any_of(copies, [&](const auto& copy) { return copy.name == name; }));
  return 1;
}

// Whether a tween plays on an object: with its tween id, or on its transform.
int TOLUA_is_tweening(lua_State* L) {
  const Ref<SceneObject> object = GetGameObject(1);
  if (!object) return luaL_argerror(L, 1, "no scene object");
  lua_pushboolean(L, tween::Count(TweenIdOf(object)) + tween::Count(object->GetTransform()) > 0);
  return 1;
}

}  // namespace

void PresentIfAsked() {
  if (gIsPresenting) window::Device().Present(drawing::LastFrame());
}

void RegisterCensusCalls() {
  FunctionX("census", TOLUA_census);
  FunctionX("textures", TOLUA_textures);
  FunctionX("has_texture", TOLUA_has_texture);
  FunctionX("is_tweening", TOLUA_is_tweening);
  FunctionX("present", TOLUA_present);
  FunctionX("has_copy", TOLUA_has_copy);
}

}  // namespace zambro::test
