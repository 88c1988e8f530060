// Setting one of a group of animator triggers that exclude each other.
#pragma once

#include <span>
#include <string_view>

#include "platform/animation/animator.h"

namespace zambro {

// The others of the group that have not been taken yet are withdrawn, so the last call in a frame wins.
inline void SetExclusiveTrigger(Animator& animator, std::span<const std::string_view> group,
                                std::string_view trigger) {
  for (const std::string_view name : group) animator.ResetTrigger(name);
  animator.SetTrigger(trigger);
}

}  // namespace zambro
