// The index file of a scene, and the objects that the current scene consists of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/object.h"

namespace zambro {

class SceneObject;

// Describes the scene that is being loaded, or was loaded last.
class SceneDataTool {
 public:
  // The names of the templates under each root.
  struct CFGINFO_T {
    std::vector<std::string> GUI;
    std::vector<std::string> GameNode;
  };

  static inline CFGINFO_T mInfo;
  static inline std::string mScenePath;
  static inline std::string mNameId;
  // The system's tick count when the load began.
  static inline int32_t mTickStart = 0;

  // False, and `mInfo` is left alone, for an index that is missing, empty or malformed.
  static bool LoadCFG(const std::string& file);
};

class Scene1 {
 public:
  void Add(Ref<SceneObject> root);
  // Stops all sound and destroys the roots.
  void EndScene();

 private:
  std::vector<Ref<SceneObject>> mObjs;
};

}  // namespace zambro
