// A look-up that never fails for a missing key.
#pragma once

namespace zambro {

class ShortcutExtensionsDict10 {
 public:
  // The stored value, or the default value of its type.
  template <class Dictionary, class Key>
  static typename Dictionary::mapped_type TryGetValue(const Dictionary& dictionary, const Key& key) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second : typename Dictionary::mapped_type{};
  }
};

}  // namespace zambro
