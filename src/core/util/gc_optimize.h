// Look-ups, comparisons and number texts for code that runs every frame. None of them allocates.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/collections/dictionary_shortcuts.h"
#include "platform/scene/scene_object.h"

namespace zambro {

class GCOptimize {
 public:
  // The first component of the type, or null. An object that is gone throws, as any use of it does.
  static Ref<Component> X_GetComponent(Ref<SceneObject> object, const TypeInfo& type) {
    return object->GetComponent(type);
  }
  static Ref<Component> X_GetComponent(Ref<Component> component, const TypeInfo& type) {
    return component->GetComponent(type);
  }
  template <class T>
  static Ref<T> X_GetComponent(Ref<SceneObject> object) {
    return object->GetComponent<T>();
  }
  template <class T>
  static Ref<T> X_GetComponent(Ref<Component> component) {
    return component->GetComponent<T>();
  }
  template <class T>
  static Ref<T> X_GetComponent(std::span<const Ref<Component>> components) {
    for (const Ref<Component>& component : components) {
      if (const Ref<T> found = Cast<T>(component)) return found;
    }
    return nullptr;
  }

  template <class Dictionary, class Key>
  static auto X_TryGetValue(const Dictionary& dictionary, const Key& key) {
    return ShortcutExtensionsDict10::TryGetValue(dictionary, key);
  }

  // 0 for a missing key. Throws FormatError for a text that is no integer.
  template <class Dictionary, class Key>
  static int32_t X_TryGetInt(const Dictionary& dictionary, const Key& key) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? RequireInt(found->second) : 0;
  }

  // In both comparisons, a count that reaches beyond its text makes the result false.

  // Whether the `length` units from `start` are the first `length` of `target`.
  static bool Compare(std::u16string_view characters, int32_t start, std::u16string_view target,
                      int32_t length);
  // Whether `source` is the first `count` units of `target` and then the first `extraCount` of `extra`.
  static bool StringCompare(std::u16string_view source, std::u16string_view target, int32_t count,
                            std::u16string_view extra, int32_t extraCount);

  // The text of any 32-bit value fits inside the string object itself.
  static std::string X_IntToString(int32_t value) { return std::to_string(value); }
  static std::string X_ByteToString(uint8_t value) { return X_IntToString(value); }
  static std::string X_SByteToString(int8_t value) { return X_IntToString(value); }
  static std::string X_ShortToString(int16_t value) { return X_IntToString(value); }
  static std::string X_UShortToString(uint16_t value) { return X_IntToString(value); }
  static std::string X_LongToString(int64_t value) { return std::to_string(value); }

 private:
  static int32_t RequireInt(std::string_view number);
};

}  // namespace zambro
