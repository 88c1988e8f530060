/*
 * Hashes the bytes in one call to OpenSSL and returns the digest as text through ToHex.
 */
#include "platform/text/digest.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>

#include "platform/text/encoding.h"

namespace zambro::text {

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("this system has no MD5");
  }
  // The buffer fits the library's largest digest, so only the first `size` bytes count.
  return ToHex({reinterpret_cast<const char*>(digest.data()), size});
}

}  // namespace zambro::text
