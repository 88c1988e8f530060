// A loaded raw file. The package store's kinds of it make each view on first use and keep it until disposal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zambro {

class RawAsset {
 public:
  RawAsset() = default;
  RawAsset(const RawAsset&) = delete;
  RawAsset& operator=(const RawAsset&) = delete;
  virtual ~RawAsset() = default;

  // Frees the native views ahead of the destructor. A second call is harmless.
  virtual void Dispose() { OnDispose(); }

  virtual std::string name() { return {}; }
  virtual const std::string* bytes() { return nullptr; }
  // The content as well-formed text; empty when it is not UTF-8.
  virtual const std::string* source() { return nullptr; }

  virtual const uint8_t* bytep() { return nullptr; }
  virtual int32_t byteCount() { return 0; }
  // The text in UTF-16. A NUL follows it, which the count leaves out.
  virtual const char16_t* charp() { return nullptr; }
  virtual int32_t charCount() { return 0; }

  // The two native views, each with its length.
  std::string_view ByteView() {
    const auto* first = reinterpret_cast<const char*>(bytep());
    return {first, first != nullptr ? static_cast<size_t>(byteCount()) : 0};
  }
  std::u16string_view CharView() {
    const char16_t* first = charp();
    return {first, first != nullptr ? static_cast<size_t>(charCount()) : 0};
  }

 protected:
  virtual void OnDispose() {}
};

}  // namespace zambro
