#pragma once

#include "maker/base/startup/base_settings.hpp"

namespace quillora {

/// The cipher of the storage shared between the maker's apps. The initialisation vector is fixed on purpose: entries
/// are looked up by their encrypted key. Every call derives the key anew, which takes about a millisecond, and any
/// thread may call.
class AES {
public:
    explicit AES(SharedStorageSecrets secrets) : _secrets(std::move(secrets)) {}

    /// Base64 of the ciphertext; none if the secrets are unusable.
    std::optional<std::string> Encrypt(std::string_view plainText) const;
    std::optional<std::string> Decrypt(std::string cipherText) const;

private:
    std::string DeriveKey() const;

    SharedStorageSecrets _secrets;
};

} // namespace quillora
