#pragma once

namespace engine {
class Node;
}

namespace lumbrook::hub {

class ToyBase;

// Each is given a node that already stands in its place.
ToyBase& BuildHammock(engine::Node& node);
ToyBase& BuildSlide(engine::Node& node);
ToyBase& BuildFlowerPool(engine::Node& node);
ToyBase& BuildVolleyballCourt(engine::Node& node);

} // namespace lumbrook::hub
