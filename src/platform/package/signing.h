// SHA-256 digests and Ed25519 signatures for containers. Keys are PEM text, as `openssl genpkey` writes them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zambro::signing {

using Digest = std::array<uint8_t, 32>;
using Signature = std::array<uint8_t, 64>;

Digest Sha256(std::string_view bytes);

std::string NewPrivateKey();

// These two throw when the text is not an Ed25519 private key.
std::string PublicKeyOf(std::string_view privateKey);
Signature Sign(std::string_view message, std::string_view privateKey);

// False too when the text is not an Ed25519 public key.
bool Verify(std::string_view message, const Signature& signature, std::string_view publicKey);

}  // namespace zambro::signing
