/*
 * Loads the optional settings file and turns whatever is wrong with it into one readable fault.
 * Read parses the text, fills the settings, looks for keys that no setting has and then checks the
 * values of the base section, stopping at the first fault. An empty string means no fault
 * throughout, and only Load turns a fault into an exception.
 */
#include "app/settings.hpp"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/debug/snapshots/snapshot_client.hpp"

namespace app {
namespace {

using engine::Json;

constexpr std::size_t DIGEST_LENGTH = 128;

// Empty text fails, so a caller whose setting may be left empty tests for that first.
bool IsMadeOf(std::string_view text, std::string_view symbols) {
    return !text.empty() && text.find_first_not_of(symbols) == std::string_view::npos;
}

bool IsVersion(std::string_view version) {
    const std::vector<std::string> numbers = engine::Split(version, ".");
    return numbers.size() <= 3 && std::ranges::all_of(numbers, [](const std::string& number) {
               return number.size() <= 3 && IsMadeOf(number, "0123456789");
           });
}

/// A mistyped key would otherwise leave its default in force without a word.
std::string FindUnknownKey(const Json& given, const Json& understood) {
    for (const auto& [key, value] : given.Members()) {
        if (!understood.Has(key)) {
            return key;
        }
        // The path grows on the way back up: an unknown "colour" inside "base" comes back as
        // "colour" and leaves here as "base.colour".
        if (const std::string inner = FindUnknownKey(value, understood[key]); !inner.empty()) {
            return fmt::format("{}.{}", key, inner);
        }
    }
    return {};
}

/// Empty if all is well.
std::string FindFault(const quillora::BaseSettings& base) {
    // Lower-casing is only for the comparison, so capitals are accepted.
    if (!IsMadeOf(engine::ToLower(base.bundle_id), "abcdefghijklmnopqrstuvwxyz0123456789._-")) {
        return "base.bundle_id must be made of letters, digits and dots";
    }
    if (!IsVersion(base.app_version)) {
        return "base.app_version must be up to three numbers below 1000, parted by dots";
    }
    const std::string& vector = base.shared_storage.init_vector;
    if (!vector.empty() && vector.size() != engine::crypto::AES_BLOCK_SIZE) {
        return "base.shared_storage.init_vector must be 16 bytes long";
    }
    const std::string& digest = base.console_code_digest;
    if (!digest.empty() && (digest.size() != DIGEST_LENGTH || !IsMadeOf(digest, "0123456789abcdef"))) {
        return "base.console_code_digest must be 128 lower-case hexadecimal digits";
    }
    const std::string& server = base.snapshot_server_url;
    if (!server.empty() && !quillora::debug::SnapshotClient::IsTrustedAddress(server)) {
        return "base.snapshot_server_url must be https, or http on loopback";
    }
    return {};
}

std::string Read(const std::string& path, Settings& settings) {
    std::string fault;
    const std::optional<std::string> text = engine::Files::Read(path, &fault);
    // If there is no text, the parser is not run and the fault stays as the file read left it.
    const std::optional<Json> json = text ? Json::Parse(*text, &fault) : std::nullopt;
    if (!json) {
        // The parser goes on to quote the text, which may be a secret.
        return fault.substr(0, fault.find("; last read"));
    }
    if (!engine::FromJson(*json, settings, &fault)) {
        return fault.empty() ? "it is not a JSON object" : fault + " has a value of the wrong kind";
    }
    // Writing the filled settings back out gives the set of keys that are understood.
    const std::string unknown = FindUnknownKey(*json, engine::ToJson(settings));
    return unknown.empty() ? FindFault(settings.base) : "there is no setting " + unknown;
}

} // namespace

Settings Settings::Load() {
    const std::string path = engine::paths::Config("settings.json");
    Settings settings;
    // No file counts as no fault, which leaves the defaults.
    if (const std::string fault = engine::Files::Exists(path) ? Read(path, settings) : ""; !fault.empty()) {
        throw std::runtime_error(fmt::format("The settings file {} cannot be used: {}.", path, fault));
    }
    return settings;
}

} // namespace app
