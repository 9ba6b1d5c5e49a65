#pragma once

#include "engine/storage/record.hpp"

#include <array>
#include <string>

namespace quillora {

/// What all of the maker's apps must have in common to read each other's entries in the shared storage.
struct SharedStorageSecrets {
    std::string pass_phrase;
    std::string salt;
    /// Exactly 16 bytes.
    std::string init_vector;

    ENGINE_RECORD(pass_phrase, salt, init_vector)
};

/// What differs from one build or installation to the next. The app fills in `Current()` before the first scene.
struct BaseSettings {
    std::string bundle_id = "com.quillora.app.pombles";
    std::string app_version = "1.0.0";
    /// Base URLs that end in "/"; the configuration's file name follows them.
    std::string primary_config_url;
    std::string secondary_config_url;
    /// Scheme and host of the maker's event endpoint.
    std::string event_url;
    /// The default policy page of each publishing account.
    std::array<std::string, 4> privacy_policy_urls;
    SharedStorageSecrets shared_storage;
    /// The SHA-512 of the debug console's access code in lower-case hexadecimal. While it is empty no code fits.
    std::string console_code_digest;
    /// Scheme and host of the server that keeps the console's snapshots.
    std::string snapshot_server_url;

    ENGINE_RECORD(bundle_id, app_version, primary_config_url, secondary_config_url, event_url, privacy_policy_urls,
                  shared_storage, console_code_digest, snapshot_server_url)

    static BaseSettings& Current() {
        static BaseSettings settings;
        return settings;
    }
};

} // namespace quillora
