/*
 * Walks the declaration files depth first from one root and flattens them into a single list of
 * modules. An array makes LoadModule call itself for each path in turn, while an object adds its
 * own modules. A false result travels up through all callers and ends the walk, but LoadModules
 * still returns what was gathered before.
 */
#include "scripting/host/table_of_contents.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/logging/log.h"
#include "platform/serial/json.h"
#include "scripting/host/script_host.h"

namespace zambro {
namespace {

// Missing keys take the defaults given here, but a value of the wrong type throws, which
// LoadModule turns into a logged failure.
LuaToAddon::AddonMetaData ReadDeclaration(const std::string& name, const Json& declaration) {
  return {name, declaration.value("files", std::vector<std::string>()), declaration.value("visible", false)};
}

// The store ignores letter case, so a circle may close in another spelling.
void RequireNoCircle(const std::vector<std::string>& open, const std::string& path) {
  const auto isPath = [&path](const std::string& other) { return text::EqualsIgnoreCase(other, path); };
  if (std::ranges::any_of(open, isPath)) throw std::runtime_error("the file lists itself");
}

}  // namespace

std::vector<LuaToAddon::AddonMetaData> LuaToAddon::LoadModules() {
  std::vector<AddonMetaData> list;
  LoadModule(list, {}, "lua/src/module");
  return list;
}

// `open` is passed by value, so it holds just the chain of ancestors. Two siblings may list the
// same file, but a file that lists its own ancestor fails.
bool LuaToAddon::LoadModule(std::vector<AddonMetaData>& list, std::vector<std::string> open,
                            const std::string& path) {
  const std::optional<std::string> source = LuaToAddonMgr::ReadText(path, ".json");
  if (!source) return false;
  try {
    RequireNoCircle(open, path);
    open.push_back(path);
    const Json root = Json::parse(*source);
    if (root.is_array()) {
      return std::ranges::all_of(root.get<std::vector<std::string>>(),
                                 [&](const std::string& next) { return LoadModule(list, open, next); });
    }
    if (!root.is_object()) throw std::runtime_error("neither an array nor an object");
    // Collected apart from `list`, so a damaged declaration leaves none of its file's modules
    // behind.
    std::vector<AddonMetaData> declared;
    for (const auto& [name, declaration] : root.items())
      declared.push_back(ReadDeclaration(name, declaration));
    list.insert(list.end(), declared.begin(), declared.end());
    return true;
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("bad addon json file {0} : {1}", path, error.what());
    return false;
  }
}

}  // namespace zambro
