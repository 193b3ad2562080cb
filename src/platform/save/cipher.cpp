/*
 * Wraps OpenSSL for two uses: SealingKey encrypts and authenticates a text in one go, and
 * DecryptingStream decrypts pieces as they come. A failing library call throws through Check,
 * while input that does not verify or unpad gives none, so callers can tell the two apart. Seal
 * and Open must agree on the layout: nonce, encrypted text, tag.
 */
#include "platform/save/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace platform {
namespace {

// In effect a part of the saved format: another count derives another key from the same password
// and salt, and texts sealed earlier no longer open.
constexpr int kDerivationRounds = 10'000;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kBlockBytes = 16;

void Check(int result) {
  if (result != 1) throw std::runtime_error("the cipher library failed");
}

auto NewContext() {
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context) throw std::bad_alloc();
  return context;
}

const std::uint8_t* In(std::string_view bytes) { return reinterpret_cast<const std::uint8_t*>(bytes.data()); }
std::uint8_t* Out(std::string& bytes) { return reinterpret_cast<std::uint8_t*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

/// Runs the header and then the text through a GCM context that is set up for either direction.
std::string Transform(EVP_CIPHER_CTX* context, std::string_view header, std::string_view text) {
  std::string result(text.size(), '\0');
  int count = 0;
  // Without an output buffer the input counts as additional data: it enters the tag but is not
  // encrypted. GCM wants it before the text.
  Check(EVP_CipherUpdate(context, nullptr, &count, In(header), Length(header)));
  Check(EVP_CipherUpdate(context, Out(result), &count, In(text), Length(text)));
  return result;
}

}  // namespace

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Out(bytes), Length(bytes)));
  return bytes;
}

SealingKey::SealingKey(std::string_view password, std::string_view salt) {
  Check(PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(salt), Length(salt), kDerivationRounds, EVP_sha256(),
                          static_cast<int>(key.size()), key.data()));
}

std::string SealingKey::Seal(std::string_view plain, std::string_view header) const {
  // GCM loses both its secrecy and its proof against changes when a nonce repeats under one key,
  // so each call draws a new one.
  const std::string nonce = SecureRandomBytes(kNonceBytes);
  const auto context = NewContext();
  Check(EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), In(nonce)));
  const std::string encrypted = Transform(context.get(), header, plain);
  std::string tag(kTagBytes, '\0');
  int count = 0;
  // GCM has no bytes left to write here; the tag's buffer only serves as a valid target. The tag
  // can be fetched only after this step.
  Check(EVP_EncryptFinal_ex(context.get(), Out(tag), &count));
  Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, Length(tag), tag.data()));
  return nonce + encrypted + tag;
}

std::optional<std::string> SealingKey::Open(std::string_view sealed, std::string_view header) const {
  // Nonce and tag take 12 + 16 = 28 bytes. The test also keeps the subtraction below from wrapping
  // around; exactly 28 bytes hold an empty text.
  if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
  std::string tag(sealed.substr(sealed.size() - kTagBytes));
  const auto context = NewContext();
  Check(EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), In(sealed)));
  std::string plain =
      Transform(context.get(), header, sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes));
  Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, Length(tag), tag.data()));
  int count = 0;
  // This compares the tags. Until it succeeds, `plain` is unverified and must not leave the
  // function.
  if (EVP_DecryptFinal_ex(context.get(), Out(tag), &count) != 1) return std::nullopt;
  return plain;
}

DecryptingStream::DecryptingStream(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
    : context(NewContext()) {
  // The library takes bare pointers and reads 16 bytes from each, whatever the spans hold.
  if (key.size() != kBlockBytes || iv.size() != kBlockBytes) throw std::invalid_argument("key and IV are 16 bytes");
  Check(EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()));
}

void DecryptingStream::Write(std::span<const std::uint8_t> encrypted) {
  const std::size_t held = plain.size();
  // An update may also release a block held from the call before, so the output can exceed the
  // input by up to a block. The second resize cuts off what was not used.
  plain.resize(held + encrypted.size() + kBlockBytes);
  int count = 0;
  Check(EVP_DecryptUpdate(context.get(), &plain[held], &count, encrypted.data(), static_cast<int>(encrypted.size())));
  plain.resize(held + static_cast<std::size_t>(count));
}

std::optional<std::vector<std::uint8_t>> DecryptingStream::Finish() {
  std::array<std::uint8_t, kBlockBytes> last{};
  int count = 0;
  // The library keeps the last block back until now, since only that one carries padding; 0 to 15
  // bytes of text remain in it.
  if (EVP_DecryptFinal_ex(context.get(), last.data(), &count) != 1) return std::nullopt;
  plain.insert(plain.end(), last.begin(), last.begin() + count);
  return std::move(plain);
}

}  // namespace platform
