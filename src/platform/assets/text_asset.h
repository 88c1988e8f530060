// A file kept as an asset.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/assets/asset.h"
#include "platform/text/unicode.h"

namespace zambro {

class TextAsset final : public Asset {
  ZAMBRO_TYPE(TextAsset, Asset)

 public:
  explicit TextAsset(std::string bytes) : mBytes(std::move(bytes)) {}

  const std::string& Bytes() const { return mBytes; }

  // The bytes without a leading byte-order mark.
  std::string_view Text() const { return text::WithoutByteOrderMark(mBytes); }

 private:
  void OnDestroy() override { std::string().swap(mBytes); }

  std::string mBytes;
};

}  // namespace zambro
