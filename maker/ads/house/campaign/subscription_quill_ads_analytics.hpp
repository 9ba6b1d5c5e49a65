#pragma once

#include "maker/ads/house/campaign/conversion_model.hpp"

#include <optional>
#include <string_view>

namespace quillora::ads {

/// Follows the house-ads campaign for the games club: each of the club's milestones calls the tracking link of the
/// level that it reaches, every time and with no retry.
class SubscriptionQuillAdsAnalytics {
public:
    // The club's milestones.
    static constexpr std::string_view EVENT_CLICKED_SUBSCRIBE = "clicked_subscribe_panel";
    static constexpr std::string_view EVENT_CLICKED_SIGN_IN = "clicked_sign_in_panel";
    static constexpr std::string_view EVENT_PARENTAL_GATE_SUCCESS = "parental_gate_success";
    static constexpr std::string_view EVENT_SIGN_IN_SUCCESS = "sign_in_success";
    /// The only model that the funnel takes.
    static constexpr std::string_view MODEL_KEYWORD_QUILLORA_SUBSCRIPTION = "quillora_subscription";
    // The model's levels that the milestones reach.
    static constexpr std::string_view LEVEL_KEYWORD_CLICKED_JOIN = "clicked_join";
    static constexpr std::string_view LEVEL_KEYWORD_PARENTAL_GATE_COMPLETED = "parental_gate_completed";
    static constexpr std::string_view LEVEL_KEYWORD_SIGNED_IN = "signed_in";
    /// What may stand around a link in the library's data.
    static constexpr std::string_view url_trim_characters = " \n\t\r";

    /// After the first scene has loaded; only the first call counts.
    static void Init();
    /// Keeps the model if it is the club's; any other leaves the current one.
    static void OnConversionModelUpdated(const std::optional<ConversionModel>& model);
    static void OnTrackSubscriptionEvent(std::string_view event);
    /// A level without a link, or with one of white space alone, sends nothing.
    static void TrackConversionLevelURL(const ConversionLevel& level);

private:
    /// The club campaign's model, once the library has given one.
    static inline std::optional<ConversionModel> conversion_model;
    static inline bool initialized = false;
};

} // namespace quillora::ads
