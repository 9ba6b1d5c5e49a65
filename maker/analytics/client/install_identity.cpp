#include "maker/analytics/client/install_identity.hpp"

#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/crypto.hpp"
#include "maker/analytics/quill_pulse_wrapper.hpp"
#include "maker/base/saved_data/saved_data.hpp"

#include <cstring>
#include <fmt/core.h>

namespace quillora::pulse {
namespace {

using Wrapper = QuillPulseWrapper;

constexpr int SMALLEST_FULL_CODE = 1'000'001;

} // namespace

std::int64_t InstallIdentity::SavedUserId() {
    if (const auto saved = engine::ParseInt64(SavedData::GetString(Wrapper::PSEUDO_ID_LONG_SAVE_KEY))) {
        return *saved;
    }
    std::int64_t id = 0;
    std::memcpy(&id, engine::crypto::RandomBytes(sizeof id).data(), sizeof id);
    SavedData::SetString(Wrapper::PSEUDO_ID_LONG_SAVE_KEY, std::to_string(id));
    return id;
}

double InstallIdentity::SavedPercentage() {
    if (!SavedData::HasKey(Wrapper::PERCENTAGE_KEY)) {
        SavePercentage(engine::Random::Value());
    }
    return SavedData::GetDouble(Wrapper::PERCENTAGE_KEY);
}

void InstallIdentity::SavePercentage(double percentage) {
    SavedData::SetDouble(Wrapper::PERCENTAGE_KEY, percentage);
}

int InstallIdentity::VersionCode(std::string_view version) {
    const std::vector<std::string> parts = engine::Split(version, ".");
    if (const int first = engine::ParseInt(parts[0]).value_or(0); first >= SMALLEST_FULL_CODE) {
        return first;
    }
    if (parts.size() != 3) {
        return 0;
    }
    return engine::ParseInt(fmt::format("{}{:0>3}{:0>3}", parts[0], parts[1], parts[2])).value_or(0);
}

} // namespace quillora::pulse
