#pragma once

#include <string>

namespace quillora {

class InGameAdUnit;

struct AdPreferences {
    enum class BannerSize { SMALL, LARGE, SMART };
    enum class BannerPosition { TOP, BOTTOM };

    BannerSize banner_size = BannerSize::SMALL;
    BannerPosition banner_position = BannerPosition::TOP;
};

struct AdShowParameters {
    /// When set, the ad is drawn onto this surface and does not cover the screen.
    InGameAdUnit* in_game_ad_unit = nullptr;
};

struct AdOffset {
    int x = 0;
    int y = 0;

    static AdOffset GetDefault() { return {}; }
};

/// The revenue record of one shown ad.
struct ImpressionData {
    std::string impression_id{};
    std::string ad_placement{};
    std::string ad_platform{};
    std::string ad_source{};
    std::string ad_unit_id{};
    std::string ad_unit_name{};
    std::string ad_format{};
    std::string currency{};
    double value = 0;
};

} // namespace quillora
