// The bytes of a file that was read at once: in a buffer of the package library, or in an array of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zambro {

class RawData {
 public:
  using DestroyBuffer = void (*)(uint8_t*);

  static const std::string BytesEmpty;

  // Not valid: the file was not found.
  RawData() = default;
  explicit RawData(std::string data);
  // Takes over the buffer, which `destroyBuffer` is given once. A negative count is not valid.
  RawData(uint8_t* raw, int32_t byteCount, DestroyBuffer destroyBuffer);

  bool valid() const { return mByteCount >= 0; }
  int32_t byteCount() const { return mByteCount; }

  // Null when not valid. A native buffer is copied on first use, and the copy outlasts Dispose.
  const std::string* bytes() const;
  // Null when there are no bytes.
  const uint8_t* dataAddr() const;
  const uint8_t* bytep() const { return dataAddr(); }
  // The bytes where they lie, without a copy.
  std::string_view View() const;

  // Releases the native buffer ahead of the destructor.
  void Dispose() { mRaw.reset(); }

 private:
  mutable std::optional<std::string> mData;
  std::unique_ptr<uint8_t, DestroyBuffer> mRaw{nullptr, nullptr};
  int32_t mByteCount = -1;
};

}  // namespace zambro
