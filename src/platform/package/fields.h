// Little-endian fields, as every package format stores them.
#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace zambro {

static_assert(std::endian::native == std::endian::little);

// Reads fields front to back, and throws rather than pass the end.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : mRest(bytes) {}

  std::string_view Take(size_t count) {
    if (count > mRest.size()) throw std::runtime_error("the data is cut off");
    const std::string_view taken = mRest.substr(0, count);
    mRest.remove_prefix(count);
    return taken;
  }

  template <class T>
    requires std::is_trivially_copyable_v<T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
    return value;
  }

  std::string_view Rest() const { return mRest; }

 private:
  std::string_view mRest;
};

template <class T>
  requires std::is_trivially_copyable_v<T>
void AppendField(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

}  // namespace zambro
