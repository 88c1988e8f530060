// Runs the Lua descriptions of the content folder, which make assets through the table `pack`
// (docs/content.md).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pack/content.h"

struct lua_State;

namespace zambro::pack {

inline constexpr std::string_view kDescriptionExtension = ".pack.lua";
inline constexpr std::string_view kHelperFolder = "helpers";

class DescriptionRunner {
 public:
  DescriptionRunner(Content& content, std::vector<std::filesystem::path> roots);

  // Every description gets a script state of its own, so none depends on which ran before it.
  void Run(const std::filesystem::path& root, const std::filesystem::path& relative);

 private:
  using Operation = int (DescriptionRunner::*)(lua_State*);

  template <Operation kOperation>
  static int Call(lua_State* state);
  void OpenLibraries(lua_State* state);

  int Template(lua_State* state);
  int DataAsset(lua_State* state);
  int Raw(lua_State* state);
  int JsonFile(lua_State* state);
  int Texture(lua_State* state);
  int Atlas(lua_State* state);
  int Sprite(lua_State* state);
  int Sound(lua_State* state);
  int Font(lua_State* state);
  int Read(lua_State* state);

  Origin Caller(lua_State* state) const;
  std::string NameArgument(lua_State* state) const;

  Content& mContent;
  std::vector<std::filesystem::path> mRoots;  // The latest first.
  std::filesystem::path mFile;
  std::filesystem::path mFolder;  // Of the running description, below its root.
};

}  // namespace zambro::pack
