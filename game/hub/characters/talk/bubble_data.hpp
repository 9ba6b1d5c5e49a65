#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/ordered_map.hpp"

#include <string>
#include <vector>

namespace lumbrook::hub {

enum class BubbleBaseType { Talk, Think };
ENGINE_ENUM(BubbleTypeArea, Toy, Food, Misc);
/// Each is drawn as the sprite "talk/" and its name.
ENGINE_ENUM(BubbleTypeShared, Heart, EmotionConfused, EmotionExcited, EmotionHappy, EmotionSmiling1, EmotionSmiling2,
            EmotionSmirking, EmotionWinking);

namespace bubbles {

/// What the characters of one area talk about: sprite names by topic. No list is empty.
struct HubData {
    engine::OrderedMap<BubbleTypeArea, std::vector<std::string>> bubbleContentMap;
};

} // namespace bubbles
} // namespace lumbrook::hub
