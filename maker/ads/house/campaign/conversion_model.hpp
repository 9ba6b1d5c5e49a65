#pragma once

#include "engine/storage/record.hpp"

#include <string>
#include <vector>

namespace quillora::ads {

struct ConversionLevel {
    std::string keyword;
    /// Called when the level is reached; may be empty.
    std::string link;

    ENGINE_RECORD(keyword, link)
};

/// The funnel of one house-ads campaign.
struct ConversionModel {
    std::string name;
    std::string keyword;
    std::string ad_type;
    std::vector<ConversionLevel> levels;

    /// Its JSON, indented.
    std::string ToString() const { return engine::ToJson(*this).Dump(2); }

    ENGINE_RECORD(name, keyword, ad_type, levels)
};

} // namespace quillora::ads
