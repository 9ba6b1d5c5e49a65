#pragma once

#include <string_view>

namespace lumbrook {

/// Where the game opens the club's panel, as the club's analytics name it.
class SubscriptionPlacement {
public:
    SubscriptionPlacement() = delete;

    static constexpr std::string_view INTRO = "Intro";
};

} // namespace lumbrook
