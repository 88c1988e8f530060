/*
 * Converts bytes to and from text, with OpenSSL's block functions doing the Base64 work. Both
 * directions compute the exact output size first and share Convert for the buffer handling.
 */
#include "platform/text/encoding.h"

#include <iterator>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace zambro::text {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupLetters = 4;

// Runs one of the library's block functions, which also write a terminator.
std::string Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view input,
                    size_t outputSize) {
  std::string output(outputSize + 1, '\0');
  convert(reinterpret_cast<unsigned char*>(output.data()),
          reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  output.resize(outputSize);
  return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Rounds up to whole groups: 4 bytes make 2 groups and so 8 letters.
  return Convert(EVP_EncodeBlock, bytes, (bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupLetters);
}

std::optional<std::string> FromBase64(std::string_view base64) {
  std::string letters(base64);
  std::erase_if(letters, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t unpadded = letters.find_last_not_of('=') + 1;
  const size_t padding = letters.size() - unpadded;
  // Convert reports no failure, so bad input has to be turned away beforehand. Empty input passes
  // and gives empty bytes.
  if (letters.size() % kGroupLetters != 0 || padding >= kGroupBytes) return std::nullopt;
  // An = before the final padding is caught here too: in TW=E it stands at 2, ahead of the
  // unpadded length 4.
  if (letters.find_first_not_of(kAlphabet) < unpadded) return std::nullopt;
  std::string bytes = Convert(EVP_DecodeBlock, letters, letters.size() / kGroupLetters * kGroupBytes);
  // Padding decodes to zero bytes, which are cut: TWE= gives 3 bytes, of which 2 remain.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  for (const char byte : bytes)
    fmt::format_to(std::back_inserter(hex), "{:02x}", static_cast<unsigned char>(byte));
  return hex;
}

}  // namespace zambro::text
