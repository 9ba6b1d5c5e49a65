/*
 * Turns text into Base64 ciphertext and back, by way of raw forms that derive the key and run AES
 * in CBC mode. The text forms hold the lock while they call the raw ones, so the raw forms must
 * not take it themselves: the mutex is not recursive.
 */
#include "maker/base/native/aes.hpp"

#include "engine/storage/crypto.hpp"

#include <algorithm>

namespace quillora {
namespace {

namespace crypto = engine::crypto;

// Part of the stored format: another count derives another key, and entries written before could
// no longer be read or found.
constexpr int KEY_ITERATIONS = 1000;

// The result only views one of the two arguments. The fallbacks passed here are members, which
// live as long as the cipher object.
std::string_view Or(std::string_view given, const std::string& fallback) {
    return given.empty() ? fallback : given;
}

} // namespace

std::optional<std::string> AES::Encrypt(std::string_view plainText) const {
    const std::scoped_lock lock(*LOCK);
    const auto bytes = EncryptToBytes(plainText);
    return bytes ? std::optional(crypto::ToBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> AES::Decrypt(std::string cipherText) const {
    const std::scoped_lock lock(*LOCK);
    // Base64 that went through URL decoding comes back with spaces.
    std::ranges::replace(cipherText, ' ', '+');
    const auto bytes = crypto::FromBase64(cipherText);
    // The three empty arguments select the raw overload and its defaults.
    auto plain = bytes ? Decrypt(*bytes, {}, {}, {}) : std::nullopt;
    if (plain) {
        // For `ab` and two NULs the last other character is at 1, so the text is cut at 2. If
        // there is none, `npos + 1` wraps to 0 and everything goes.
        plain->erase(plain->find_last_not_of('\0') + 1);
    }
    return plain;
}

std::optional<std::string> AES::EncryptToBytes(std::string_view plainTextBytes, std::string_view password,
                                               std::string_view salt, std::string_view initialVector) const {
    return crypto::EncryptAesCbc(plainTextBytes, DeriveKey(password, salt), VectorOr(initialVector));
}

std::optional<std::string> AES::Decrypt(std::string_view cipherTextBytes, std::string_view password,
                                        std::string_view salt, std::string_view initialVector) const {
    return crypto::DecryptAesCbc(cipherTextBytes, DeriveKey(password, salt), VectorOr(initialVector));
}

std::string AES::DeriveKey(std::string_view password, std::string_view salt) const {
    return crypto::Pbkdf2Sha1(Or(password, _secrets.pass_phrase), Or(salt, _secrets.salt), KEY_ITERATIONS,
                              crypto::AES_256_KEY_SIZE);
}

std::string_view AES::VectorOr(std::string_view initialVector) const {
    return Or(initialVector, _secrets.init_vector);
}

} // namespace quillora
