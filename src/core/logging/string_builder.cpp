/*
 * Formats into a buffer that is kept between calls, and hands out a copy of the result. The
 * interface and the log have separate buffers and locks, and both fall back to the raw format when
 * a `FormatError` is thrown.
 */
#include "core/logging/string_builder.h"

#include <mutex>

#include "core/logging/log.h"
#include "platform/text/unicode.h"

namespace zambro {
namespace {

constexpr size_t kFirstCapacity = 512;
constexpr size_t kMaxCharacters = 8192;

class SharedBuilder {
 public:
  SharedBuilder() { mText.reserve(kFirstCapacity); }

  std::string Format(std::string_view format, FormatArgs args) {
    try {
      return FormatOrThrow(format, args);
    } catch (const FormatError& error) {
      // The lock was released when the exception left `FormatOrThrow`. It is not recursive, so
      // logging under it could deadlock if a listener formats text too.
      FWDebugUtil::Exception(error);
      return std::string(format);
    }
  }

 private:
  std::string FormatOrThrow(std::string_view format, FormatArgs args) {
    const std::scoped_lock lock(mLock);
    mText.clear();
    AppendFormat(mText, format, args);
    // UTF-8 never has fewer bytes than UTF-16 units, so the cheap test settles most texts. 9000
    // bytes of three-byte characters are 3000 units and pass.
    if (mText.size() > kMaxCharacters && text::Utf16Length(mText) > kMaxCharacters) {
      mText.resize(kFirstCapacity);
      mText.shrink_to_fit();
      throw FormatError(zambro::Format("the formatted text is longer than {0} characters", kMaxCharacters));
    }
    return mText;
  }

  std::mutex mLock;
  std::string mText;
};

}  // namespace

// Neither builder is ever destroyed: destructors of other statics may still log.

std::string FWStringBuilder::FormatStringList(std::string_view format, FormatArgs args) {
  static auto* builder = new SharedBuilder;
  return builder->Format(format, args);
}

std::string FWStringBuilder::FormatStringThreadList(std::string_view format, FormatArgs args) {
  static auto* builder = new SharedBuilder;
  return builder->Format(format, args);
}

std::string_view FWStringBuilder::GetSymbolString(int64_t value) {
  if (value == 0) return "";
  return value < 0 ? "-" : "+";
}

}  // namespace zambro
