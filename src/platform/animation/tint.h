// The colour and alpha of any class that has them, as tweens and clips read and write them.
#pragma once

#include "platform/base/math.h"

namespace zambro {

template <class T>
concept HasColor = requires(T& object) { object.SetColor(object.GetColor()); };
template <class T>
concept HasAlpha = requires(T& object) { object.SetAlpha(object.GetAlpha()); };

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
inline Color ToColor(Vec4 value) { return {value.x, value.y, value.z, value.w}; }

template <class T>
float AlphaOf(T& object) {
  if constexpr (HasAlpha<T>) {
    return object.GetAlpha();
  } else {
    return object.GetColor().a;
  }
}

template <class T>
void SetAlphaOf(T& object, float alpha) {
  if constexpr (HasAlpha<T>) {
    object.SetAlpha(alpha);
  } else {
    object.SetColor(object.GetColor().WithAlpha(alpha));
  }
}

}  // namespace zambro
