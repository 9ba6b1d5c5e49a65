#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Ciphers, digests and their text forms. Bytes travel in strings; every function may run on any thread.
namespace engine::crypto {

constexpr std::size_t AES_256_KEY_SIZE = 32;
constexpr std::size_t AES_BLOCK_SIZE = 16;

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// AES-256 in CBC mode with PKCS#7 padding. None for a key or vector of the wrong size, and for a ciphertext of the
/// wrong length or padding.
std::optional<std::string> EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view initVector);
std::optional<std::string> DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view initVector);

/// 128 lower-case hexadecimal digits.
std::string Sha512Hex(std::string_view bytes);

/// From the system's cryptographic source: unlike `Random`, never seeded or repeated.
std::string RandomBytes(std::size_t count);
/// A random UUID in its 36-character, lower-case form.
std::string RandomUuid();

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// Reads the standard alphabet with its padding.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace engine::crypto
