#pragma once

#include <string_view>

/// Where the game opens the club's panel, as the club's analytics name it.
namespace lumbrook::SubscriptionPlacement {

inline constexpr std::string_view INTRO = "Intro";

} // namespace lumbrook::SubscriptionPlacement
