/*
 * Declares the builders of the hub's camera and of the fade, which needs that camera.
 */
#pragma once

#include "engine/scene/node.hpp"

namespace lumbrook::hub {

class CameraMove;
class WorldFade;

CameraMove& BuildCamera(engine::Node& parent, float startX);
WorldFade& BuildWorldFade(engine::Node& parent, const CameraMove& camera);

} // namespace lumbrook::hub
