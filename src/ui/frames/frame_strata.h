// The draw order of a frame: it lifts the depths of all its panels into a band.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/object.h"

namespace zambro {

class Panel;
class SceneObject;

enum class NGUIFrameStrata : int32_t {
  BACKGROUND = 1,
  LOW = 200,
  MEDIUM = 300,
  HIGH = 400,
  DIALOG = 500,
  TOOLTIP = 600,
  FULLSCREEN = 700,
};
ZAMBRO_ENUM_NAMES(NGUIFrameStrata, BACKGROUND, LOW, MEDIUM, HIGH, DIALOG, TOOLTIP, FULLSCREEN)

class FrameStrataInt {
 public:
  // Records are pooled.
  static std::unique_ptr<FrameStrataInt> GetStrata();
  static void PutStrata(std::unique_ptr<FrameStrataInt> record);

  // Takes the present depths of the object's panels, inactive ones too, as their base depths.
  void Init(const SceneObject& object);
  // Leaves the panels at their depths.
  void Clear();

  int32_t frameStrata() const { return mFrameStrata; }
  int32_t frameLevel() const { return mFrameLevel; }
  void SetFrameStrata(int32_t strata);
  void SetFrameLevel(int32_t level);

 private:
  void Transition() const;

  static inline std::vector<std::unique_ptr<FrameStrataInt>> cachedItems;

  int32_t mFrameStrata = 0;
  int32_t mFrameLevel = 0;
  std::vector<Ref<Panel>> arrayPanel;
  std::vector<int32_t> SavedFrameLevel;
};

}  // namespace zambro
