/*
 * Takes over the three given texts and fills in the time and the source itself, so a caller cannot
 * set either through this constructor.
 */
#include "maker/base/native/installs/install_tracker_data.hpp"

#include "maker/base/system/system_utils.hpp"

namespace quillora {

InstallTrackerData::InstallTrackerData(std::string keyword, std::string target, std::string referrer)
    : timestamp(engine::DateTime::UtcNow().UnixSeconds()), keyword(std::move(keyword)),
      source(SystemUtils::GetBundleID()), target(std::move(target)), referrer(std::move(referrer)) {}

} // namespace quillora
