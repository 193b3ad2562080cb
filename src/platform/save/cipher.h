#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct evp_cipher_ctx_st;

namespace platform {

/// Bytes from the system's secure source. Not for the game's rules, which must be repeatable.
std::string SecureRandomBytes(std::size_t count);

/// AES-256-GCM under a key derived from a password and a salt. Deriving is slow on purpose: make one and keep it.
class SealingKey {
 public:
  SealingKey(std::string_view password, std::string_view salt);

  /// A fresh nonce, the encrypted text and a tag that also vouches for `header`.
  std::string Seal(std::string_view plain, std::string_view header) const;
  /// None when the key is wrong or any byte of `sealed` or `header` was changed.
  std::optional<std::string> Open(std::string_view sealed, std::string_view header) const;

 private:
  std::array<std::uint8_t, 32> key{};
};

/// Decrypts AES-128-CBC with PKCS#7 padding piece by piece, into memory.
class DecryptingStream {
 public:
  /// Both are 16 bytes; throws std::invalid_argument otherwise.
  DecryptingStream(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

  void Write(std::span<const std::uint8_t> encrypted);
  /// Completes the last block. None when the input was not whole blocks or its padding is wrong.
  std::optional<std::vector<std::uint8_t>> Finish();

 private:
  std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> context;
  std::vector<std::uint8_t> plain;
};

}  // namespace platform
