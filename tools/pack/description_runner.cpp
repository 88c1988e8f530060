/*
 * Runs each description in a fresh Lua state and turns its calls on the `pack` table, and the
 * table it may return, into items of the Content. Lua reaches the methods through Call, which
 * takes the runner from an upvalue and turns C++ exceptions into Lua errors; AddTraceback then
 * puts file and line on them, and Run throws them on as a ContentError. mFile and mFolder belong
 * to the running description, so a runner handles one at a time. Folders are searched from the
 * last to the first, for helpers and for pack.read alike.
 */
#include "pack/description_runner.h"

#include <algorithm>
#include <memory>

#include <lua.hpp>
#include <nlohmann/json.hpp>

#include "pack/lua_to_json.h"
#include "pack/syntax_check.h"
#include "pack/system_fonts.h"
#include "platform/device/files.h"

namespace zambro::pack {
namespace {

namespace fs = std::filesystem;

// The C library's generator is shared by the whole process and differs between systems.
constexpr const char* kRepeatableRandom = R"(
  local state = 20011
  function math.randomseed(seed) state = math.floor(math.abs(seed)) % 2147483646 + 1 end
  function math.random(low, high)
    state = state * 48271 % 2147483647
    local share = state / 2147483647
    if not low then return share end
    if not high then low, high = 1, low end
    return low + math.floor(share * (high - low + 1))
  end
)";

std::string TextArgument(lua_State* state, int index) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, index, &length);
  return {text, length};
}

Json TableArgument(lua_State* state, int index) {
  luaL_checktype(state, index, LUA_TTABLE);
  return LuaToJson(state, index);
}

PictureSettings SettingsArgument(lua_State* state, int index) {
  PictureSettings settings;
  if (lua_isnoneornil(state, index)) return settings;
  const Json table = TableArgument(state, index);
  for (const auto& member : table.items()) {
    std::string& text = settings[member.key()];
    // A lone value iterates as a list of one.
    for (const Json& value : member.value()) {
      // {"a", "b"} becomes "a b", and true becomes "true", the text that Atlas compares "lazy"
      // with. Strings are taken bare because dump would quote them.
      text += (text.empty() ? "" : " ") + (value.is_string() ? value.get<std::string>() : value.dump());
    }
  }
  return settings;
}

// Lua cuts long file names short in its messages, so the stack is written out here with the whole names.
int AddTraceback(lua_State* state) {
  // Null when the error value is neither a string nor a number, such as a table.
  const char* message = lua_tostring(state, 1);
  std::string text = message ? message : "an error without a text";
  std::string callers;
  bool isInnermost = true;
  lua_Debug frame;
  for (int level = 1; lua_getstack(state, level, &frame) != 0; ++level) {
    lua_getinfo(state, "Sl", &frame);
    // Chunks loaded from a file have a source that begins with "@"; C functions and the random
    // generator's chunk are passed over.
    if (frame.source[0] != '@') continue;
    const std::string place = Origin{frame.source + 1, frame.currentline}.Text();
    const std::string shortPlace = fmt::format("{}:{}: ", frame.short_src, frame.currentline);
    if (text.starts_with(shortPlace)) text.erase(0, shortPlace.size());
    // The innermost file line leads the message, unless the message starts with it already; the
    // outer ones follow as "from" lines.
    if (!std::exchange(isInnermost, false)) {
      callers += "\n  from " + place;
    } else if (!text.starts_with(place)) {
      text = place + ": " + text;
    }
  }
  lua_pushstring(state, (text + callers).c_str());
  return 1;
}

}  // namespace

DescriptionRunner::DescriptionRunner(Content& content, std::vector<fs::path> roots)
    : mContent(content), mRoots(roots.rbegin(), roots.rend()) {}

void DescriptionRunner::Run(const fs::path& root, const fs::path& relative) {
  mFile = root / relative;
  mFolder = relative.parent_path();
  const SourceText source{files::Read(mFile), {mFile.string()}, true};
  CheckSyntax(source, ".lua");

  const std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), lua_close);
  lua_State* state = owner.get();
  OpenLibraries(state);
  // Pushed after OpenLibraries, which empties the stack, and below the chunk, where lua_pcall
  // expects its handler to stay.
  lua_pushcfunction(state, AddTraceback);
  const int handler = lua_gettop(state);
  if (luaL_loadfile(state, mFile.c_str()) != 0 || lua_pcall(state, 0, 1, handler) != 0) {
    throw ContentError(lua_tostring(state, -1));
  }
  // lua_pcall was told to leave one result, so a description that returns nothing leaves nil here.
  // Its calls on `pack` have made their items by then.
  if (lua_isnil(state, -1)) return;

  std::string name = relative.generic_string();
  // "units/hero.pack.lua" becomes "units/hero". The caller must pass a path with this extension,
  // as Content::Read does.
  name.resize(name.size() - kDescriptionExtension.size());
  At(source.origin, [&] {
    if (!lua_istable(state, -1)) throw std::runtime_error("a description returns a table or nothing");
    mContent.Add(name, DescriptionSource::Of(LuaToJson(state, lua_gettop(state))), source.origin);
  });
}

template <DescriptionRunner::Operation kOperation>
int DescriptionRunner::Call(lua_State* state) {
  try {
    return (static_cast<DescriptionRunner*>(lua_touserdata(state, lua_upvalueindex(1)))->*kOperation)(state);
  } catch (const std::exception& error) {
    lua_pushstring(state, error.what());
  }
  // lua_error never returns and may jump past destructors, so it waits until the catch block is
  // over and the exception is gone. Lua holds its own copy of the text.
  return lua_error(state);
}

void DescriptionRunner::OpenLibraries(lua_State* state) {
  luaL_openlibs(state);
  // Needs the standard libraries first, because it replaces two functions in their `math`. A fresh
  // state starts the sequence anew, so no description shifts the numbers that another draws.
  if (luaL_dostring(state, kRepeatableRandom)) throw std::logic_error(lua_tostring(state, -1));

  std::string modulePath;
  // With the roots "base" and "mod" this gives "mod/helpers/?.lua;base/helpers/?.lua;", so the
  // later folder's helper wins. Lua's own search path is dropped.
  for (const fs::path& root : mRoots) modulePath += (root / kHelperFolder / "?.lua;").string();
  lua_getglobal(state, "package");
  lua_pushstring(state, modulePath.c_str());
  lua_setfield(state, -2, "path");
  lua_pushstring(state, "");
  lua_setfield(state, -2, "cpath");

  using Self = DescriptionRunner;
  constexpr luaL_Reg kFunctions[] = {{"template", Call<&Self::Template>}, {"asset", Call<&Self::DataAsset>},
                                     {"raw", Call<&Self::Raw>},           {"json", Call<&Self::JsonFile>},
                                     {"texture", Call<&Self::Texture>},   {"atlas", Call<&Self::Atlas>},
                                     {"sprite", Call<&Self::Sprite>},     {"sound", Call<&Self::Sound>},
                                     {"font", Call<&Self::Font>},         {"read", Call<&Self::Read>}};
  lua_newtable(state);
  for (const luaL_Reg& function : kFunctions) {
    // The state keeps a bare pointer to this runner, which outlives it because Run closes the
    // state before it returns.
    lua_pushlightuserdata(state, this);
    lua_pushcclosure(state, function.func, 1);
    lua_setfield(state, -2, function.name);
  }
  lua_setglobal(state, "pack");
  lua_settop(state, 0);
}

// The innermost line of the description itself: the line of a shared helper would tell the author little.
Origin DescriptionRunner::Caller(lua_State* state) const {
  lua_Debug frame;
  for (int level = 1; lua_getstack(state, level, &frame) != 0; ++level) {
    lua_getinfo(state, "Sl", &frame);
    // The names match because Run gave luaL_loadfile this same path, which Lua stores after an
    // "@".
    if (frame.source == '@' + mFile.string()) return {mFile.string(), frame.currentline};
  }
  // There is no line to give when the description's frame is gone, as after a tail call into a
  // helper.
  return {mFile.string()};
}

std::string DescriptionRunner::NameArgument(lua_State* state) const {
  const std::string name = TextArgument(state, 1);
  // In the folder "ui", "./star" means "ui/star"; a name without "./" counts from the root.
  return name.starts_with("./") ? (mFolder / name).lexically_normal().generic_string() : name;
}

int DescriptionRunner::Template(lua_State* state) {
  DescriptionSource source = DescriptionSource::Of(TableArgument(state, 2));
  if (!source.isTemplate) throw std::runtime_error("a template has no \"type\"; its components have");
  mContent.Add(NameArgument(state), std::move(source), Caller(state));
  return 0;
}

int DescriptionRunner::DataAsset(lua_State* state) {
  DescriptionSource source = DescriptionSource::Of(TableArgument(state, 2));
  if (source.isTemplate) throw std::runtime_error("the asset has no \"type\"");
  mContent.Add(NameArgument(state), std::move(source), Caller(state));
  return 0;
}

int DescriptionRunner::Raw(lua_State* state) {
  mContent.Add(NameArgument(state), RawSource{TextArgument(state, 2)}, Caller(state));
  return 0;
}

int DescriptionRunner::JsonFile(lua_State* state) {
  mContent.Add(NameArgument(state), RawSource{TableArgument(state, 2).dump()}, Caller(state));
  return 0;
}

int DescriptionRunner::Texture(lua_State* state) {
  // Taken once for the SVG text and the item, so that both point at the same call.
  const Origin origin = Caller(state);
  mContent.Add(NameArgument(state),
               PictureSource{{TextArgument(state, 2), origin}, SettingsArgument(state, 3)}, origin);
  return 0;
}

int DescriptionRunner::Atlas(lua_State* state) {
  AtlasSource& atlas = mContent.Atlas(NameArgument(state), Caller(state));
  // Settings add up over several calls, and over folders: a key given again wins, and the others
  // stay.
  for (auto& [key, value] : SettingsArgument(state, 2)) {
    if (key == "lazy") {
      atlas.isLazy = value == "true";
    } else {
      atlas.defaults[key] = std::move(value);
    }
  }
  return 0;
}

int DescriptionRunner::Sprite(lua_State* state) {
  // Makes the atlas if need be, so pack.atlas may come before or after.
  mContent.AddSprite(NameArgument(state), TextArgument(state, 2),
                     {{TextArgument(state, 3), Caller(state)}, SettingsArgument(state, 4)});
  return 0;
}

int DescriptionRunner::Sound(lua_State* state) {
  const Origin origin = Caller(state);
  mContent.Add(NameArgument(state), SoundSource{{TextArgument(state, 2), origin}}, origin);
  return 0;
}

int DescriptionRunner::Font(lua_State* state) {
  mContent.Add(NameArgument(state), FontSource{FindSystemFont(TextArgument(state, 2))}, Caller(state));
  return 0;
}

int DescriptionRunner::Read(lua_State* state) {
  const std::string path = NameArgument(state);
  const auto root =
      std::ranges::find_if(mRoots, [&](const fs::path& each) { return fs::exists(each / path); });
  if (root == mRoots.end()) throw std::runtime_error("there is no file " + path);
  const std::string bytes = files::Read(*root / path);
  // Pushed with its length, so a file with zero bytes in it arrives whole.
  lua_pushlstring(state, bytes.data(), bytes.size());
  return 1;
}

}  // namespace zambro::pack
