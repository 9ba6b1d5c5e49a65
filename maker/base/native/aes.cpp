#include "maker/base/native/aes.hpp"

#include "engine/storage/crypto.hpp"

#include <algorithm>

namespace quillora {
namespace {

namespace crypto = engine::crypto;

constexpr int KEY_ITERATIONS = 1000;

} // namespace

std::optional<std::string> AES::Encrypt(std::string_view plainText) const {
    const auto bytes = crypto::EncryptAesCbc(plainText, DeriveKey(), _secrets.init_vector);
    return bytes ? std::optional(crypto::ToBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> AES::Decrypt(std::string cipherText) const {
    // Base64 that went through URL decoding comes back with spaces.
    std::ranges::replace(cipherText, ' ', '+');
    const auto bytes = crypto::FromBase64(cipherText);
    auto plain = bytes ? crypto::DecryptAesCbc(*bytes, DeriveKey(), _secrets.init_vector) : std::nullopt;
    if (plain) {
        plain->erase(plain->find_last_not_of('\0') + 1);
    }
    return plain;
}

std::string AES::DeriveKey() const {
    return crypto::Pbkdf2Sha1(_secrets.pass_phrase, _secrets.salt, KEY_ITERATIONS, crypto::AES_256_KEY_SIZE);
}

} // namespace quillora
