#pragma once

#include "maker/base/startup/base_settings.hpp"

#include <memory>
#include <mutex>

namespace quillora {

/// The cipher of the storage shared between the maker's apps. The initialisation vector is fixed on purpose: entries
/// are looked up by their encrypted key. Every call derives the key anew, which takes about a millisecond, with cipher
/// objects of its own; any thread may call, and the text forms run one at a time.
class AES {
public:
    /// The default pass phrase, salt and initialisation vector, which every app that shares the storage uses.
    explicit AES(SharedStorageSecrets secrets) : _secrets(std::move(secrets)) {}

    const std::string& SaltBytes() const { return _secrets.salt; }
    const std::string& InitVectorBytes() const { return _secrets.init_vector; }

    /// Base64 of the ciphertext, with the defaults; none if the secrets are unusable.
    std::optional<std::string> Encrypt(std::string_view plainText) const;
    /// Base64 text, which may have come through URL decoding; trailing NUL characters are cut off.
    std::optional<std::string> Decrypt(std::string cipherText) const;

    // The raw forms. An empty password, salt or vector means the default; the vector must be one block.
    std::optional<std::string> EncryptToBytes(std::string_view plainTextBytes, std::string_view password = {},
                                              std::string_view salt = {}, std::string_view initialVector = {}) const;
    std::optional<std::string> Decrypt(std::string_view cipherTextBytes, std::string_view password,
                                       std::string_view salt, std::string_view initialVector) const;

private:
    std::string DeriveKey(std::string_view password, std::string_view salt) const;
    std::string_view VectorOr(std::string_view initialVector) const;

    SharedStorageSecrets _secrets;
    /// Serialises the text forms, also of the copies that background jobs take.
    std::shared_ptr<std::mutex> LOCK = std::make_shared<std::mutex>();
};

} // namespace quillora
