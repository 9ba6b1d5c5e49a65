#pragma once

#include "engine/core/math.hpp"
#include "game/foundation/shared/enums.hpp"

namespace engine {
class Node;
}

namespace lumbrook::hub {

class GiftBox;
class OccupiableObject;
class ToyBase;
class ToysManager;
struct ToyData;

/// `parent` stands unturned at the world's origin.
ToysManager& BuildToysManager(engine::Node& parent, HubAreaType area);
/// The tree is about 5.5 units wide, with a seat on either side of its trunk.
OccupiableObject& BuildSakuraTree(engine::Node& parent, engine::Vec3 position);

/// The caller still has to call its `Init`.
/// `euler` is the toy's rotation in degrees.
ToyBase& BuildToy(engine::Node& parent, ToyType type, engine::Vec3 position, engine::Vec3 euler);
GiftBox& BuildGiftBox(engine::Node& parent, const ToyData& toy, engine::Vec3 euler);

} // namespace lumbrook::hub
