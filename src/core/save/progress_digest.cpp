#include "core/save/progress_digest.h"

#include <algorithm>

#include "platform/package/signing.h"
#include "platform/text/encoding.h"

namespace zambro::progress_digest {
namespace {

// Written just before the object's closing brace. No JSON text can hold its quotes unescaped, so the last
// place where it stands is the member itself.
constexpr std::string_view kMember = R"(,"Digest":")";
constexpr std::string_view kEnd = R"("})";
constexpr size_t kHexDigits = 2 * signing::Digest().size();

std::string DigestOf(std::string_view values) {
  const signing::Digest digest = signing::Sha256(values);
  return text::ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

}  // namespace

std::string Append(std::string_view values) {
  std::string text(values.substr(0, values.size() - 1));
  return text.append(kMember).append(DigestOf(values)).append(kEnd);
}

Check Verify(std::string_view text) {
  const size_t member = text.rfind(kMember);
  if (member == std::string_view::npos) return Check::Missing;
  const std::string_view digest = text.substr(member + kMember.size());
  if (digest.size() != kHexDigits + kEnd.size() || !digest.ends_with(kEnd)) return Check::Wrong;
  const std::string values = std::string(text.substr(0, member)).append("}");
  return digest.substr(0, kHexDigits) == DigestOf(values) ? Check::Sound : Check::Wrong;
}

}  // namespace zambro::progress_digest
