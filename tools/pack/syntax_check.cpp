/*
 * Chooses a parser by file extension and turns its first complaint into a ContentError that points
 * into the source.
 */
#include "pack/syntax_check.h"

#include <memory>

#include <lua.hpp>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/serial/json.h"

namespace zambro::pack {
namespace {

void CheckLua(const SourceText& source) {
  // The chunk is only compiled, never run, so the state needs no libraries.
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
  // With an empty chunk name the message starts ":line:", and the file's name is never cut short.
  if (luaL_loadbuffer(state.get(), source.text.data(), source.text.size(), "=") != 0) {
    // The message belongs to the Lua state, and is copied into the error before the state closes.
    throw ContentError(source.origin.file + lua_tostring(state.get(), -1));
  }
}

void CheckJson(const SourceText& source) {
  // Comments are allowed, here and in the parse below, which runs only to learn where and why the
  // text fails.
  if (Json::accept(source.text, true)) return;
  try {
    std::ignore = Json::parse(source.text, nullptr, true, true);
  } catch (const Json::parse_error& error) {
    // The parser counts bytes from 1, offsets start at 0.
    throw ContentError(source.OffsetOrigin(error.byte - 1), error.what());
  }
}

void CheckXml(const SourceText& source) {
  const pugi::xml_parse_result result =
      pugi::xml_document().load_buffer(source.text.data(), source.text.size());
  if (!result)
    throw ContentError(source.OffsetOrigin(static_cast<size_t>(result.offset)), result.description());
}

}  // namespace

void CheckSyntax(const SourceText& source, std::string_view extension) {
  if (extension == ".lua") CheckLua(source);
  if (extension == ".json") CheckJson(source);
  if (extension == ".xml") CheckXml(source);
}

}  // namespace zambro::pack
