#pragma once

namespace engine {
class Node;
}

namespace lumbrook::hub {

class ToyBase;

// Each is given a node that already stands in its place.
ToyBase& BuildSpinner(engine::Node& node);
ToyBase& BuildBath(engine::Node& node);
ToyBase& BuildSwing(engine::Node& node);
ToyBase& BuildBasketball(engine::Node& node);

} // namespace lumbrook::hub
