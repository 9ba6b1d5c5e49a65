#pragma once

namespace engine {
class Node;
}

namespace lumbrook {

/// Over the game and the club, beneath ads and the console.
inline constexpr int LOADING_SCREEN_ORDER = 500;

/// The `TransitionController` with its six looks: a hub and a claw machine for each area.
void BuildLoadingScreen(engine::Node& parent);

} // namespace lumbrook
