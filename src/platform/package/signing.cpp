/*
 * Wraps OpenSSL to compute SHA-256 digests and to make and use Ed25519 keys held as PEM text.
 * ParseKey turns text into a key and WritePem turns a key into text, so the public functions deal
 * only in strings and arrays. Unique pointers free the OpenSSL objects, also when a step throws.
 * Failures throw, except that Verify answers false for a bad key or signature.
 */
#include "platform/package/signing.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace zambro::signing {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Stream = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Left to itself, OpenSSL would prompt on the terminal for an encrypted key.
int NoPassword(char*, int, int, void*) { return -1; }

// `parse` selects a public or a private key, as both PEM readers have the same signature. The
// result is null for unreadable text, an encrypted key or another key type such as RSA; the caller
// decides whether that throws.
Key ParseKey(std::string_view pem, decltype(&PEM_read_bio_PUBKEY) parse) {
  const Stream stream(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
  Key key(stream ? parse(stream.get(), nullptr, NoPassword, nullptr) : nullptr, EVP_PKEY_free);
  if (key && EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) key.reset();
  return key;
}

Key ParsePrivateKey(std::string_view pem) {
  Key key = ParseKey(pem, PEM_read_bio_PrivateKey);
  if (!key) throw std::runtime_error("the signing key is not an Ed25519 private key in PEM form");
  return key;
}

template <class Write>
std::string WritePem(Write write) {
  const Stream stream(BIO_new(BIO_s_mem()), BIO_free);
  if (!stream || write(stream.get()) != 1) throw std::runtime_error("cannot write a key");
  char* text = nullptr;
  // `text` points into memory that the stream owns. The returned string copies it before the
  // stream is freed.
  const long size = BIO_get_mem_data(stream.get(), &text);
  return {text, static_cast<size_t>(size)};
}

}  // namespace

Digest Sha256(std::string_view bytes) {
  Digest digest{};
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("cannot compute a digest");
  }
  return digest;
}

std::string NewPrivateKey() {
  const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
  if (!key) throw std::runtime_error("cannot make a key");
  return WritePem([&](BIO* out) {
    // Written without cipher or password, because ParseKey could not read an encrypted key back.
    return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
}

std::string PublicKeyOf(std::string_view privateKey) {
  const Key key = ParsePrivateKey(privateKey);
  return WritePem([&](BIO* out) { return PEM_write_bio_PUBKEY(out, key.get()); });
}

Signature Sign(std::string_view message, std::string_view privateKey) {
  const Key key = ParsePrivateKey(privateKey);
  const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  Signature signature{};
  size_t size = signature.size();
  // The digest argument is null because Ed25519 hashes the message itself. `size` goes in as the
  // room in `signature`.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &size, BytesOf(message), message.size()) != 1) {
    throw std::runtime_error("cannot sign");
  }
  return signature;
}

bool Verify(std::string_view message, const Signature& signature, std::string_view publicKey) {
  const Key key = ParseKey(publicKey, PEM_read_bio_PUBKEY);
  const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // The comparisons with 1 matter: OpenSSL may report an error as a negative number, which would
  // otherwise count as true.
  return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), signature.data(), signature.size(), BytesOf(message),
                          message.size()) == 1;
}

}  // namespace zambro::signing
