#pragma once

#include "engine/scene/node.hpp"

/// The geometry that all of a hub area shares. The ground is the plane y = 0 and the camera looks down on it at 45
/// degrees; whatever stands on it leans back by the same angle, so it faces the camera and has one view depth.
namespace lumbrook::hub::stage {

inline constexpr engine::Vec3 STANDING_EULER{45, 0, 0};
inline constexpr engine::Vec3 LYING_EULER{90, 0, 0};
/// Up on the screen, and straight away from the camera.
inline constexpr engine::Vec3 SCREEN_UP{0, 0.70710678F, 0.70710678F};
inline constexpr engine::Vec3 VIEW_FORWARD{0, -0.70710678F, 0.70710678F};

inline constexpr float CAMERA_HEIGHT = 11.9F;
inline constexpr float CAMERA_Z = 2;
inline constexpr float CAMERA_FIELD_OF_VIEW = 36;

/// Where the claw sets gifts down and where parties gather.
inline constexpr float GATHERING_Z = 10.4F;
/// Where the ground meets the painted background.
inline constexpr float BACKDROP_Z = 15.2F;

/// Sorting orders. Within one order the far is drawn before the near.
inline constexpr int SKY_ORDER = -40;
inline constexpr int GROUND_ORDER = -30;
inline constexpr int BACKDROP_ORDER = -20;
inline constexpr int RUG_ORDER = -10;
inline constexpr int SHADOW_ORDER = -5;
inline constexpr int STANDING_ORDER = 0;
inline constexpr int EFFECT_ORDER = 4;

/// Adds a node that faces the camera at a place in the world. Beneath it x is right and y is up on the screen, and a
/// negative z is nearer.
engine::Node& Stand(engine::Node& parent, std::string_view name, engine::Vec3 worldPosition);
/// Adds a node that lies on the ground. Beneath it y points away from the viewer.
engine::Node& Lay(engine::Node& parent, std::string_view name, engine::Vec3 worldPosition);

/// The point on the ground at (x, z).
constexpr engine::Vec3 OnGround(engine::Vec2 place) {
    return {place.x, 0, place.y};
}

} // namespace lumbrook::hub::stage
