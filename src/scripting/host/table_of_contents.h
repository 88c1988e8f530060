// The JSON files that declare the script modules. Each is either an array of further such files, or an object
// of the form {"name": {"files": [...], "visible": true}}.
#pragma once

#include <string>
#include <vector>

namespace zambro {

class LuaToAddon {
 public:
  struct AddonMetaData {
    std::string m_Name;
    std::vector<std::string> m_Files;
    bool m_IsVisible = false;
  };

  // In the order of the files, up to the first file that is missing or damaged.
  static std::vector<AddonMetaData> LoadModules();

 private:
  // `open` holds the files that lead to this one.
  static bool LoadModule(std::vector<AddonMetaData>& list, std::vector<std::string> open,
                         const std::string& path);
};

}  // namespace zambro
