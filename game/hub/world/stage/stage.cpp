/*
 * Stand and Lay both add a child node through one helper and differ only in its tilt about x: 45
 * degrees to face the camera, 90 to lie flat.
 */
#include "game/hub/world/stage/stage.hpp"

namespace lumbrook::hub::stage {

using namespace engine;

namespace {

Node& Place(Node& parent, std::string_view name, Vec3 worldPosition, Vec3 euler) {
    Node& node = parent.AddChild(name);
    node.SetPosition(worldPosition);
    node.SetEuler(euler);
    return node;
}

} // namespace

Node& Stand(Node& parent, std::string_view name, Vec3 worldPosition) {
    return Place(parent, name, worldPosition, STANDING_EULER);
}

Node& Lay(Node& parent, std::string_view name, Vec3 worldPosition) {
    return Place(parent, name, worldPosition, LYING_EULER);
}

} // namespace lumbrook::hub::stage
