#pragma once

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/hub/characters/talk/bubble_data.hpp"

#include <span>

namespace lumbrook::hub {

/// How long a bubble shows, and after how long it starts to grow.
struct BubbleTiming {
    engine::Seconds duration = 2.5F;
    engine::Seconds delay = 0;
};

/// The speech or thought bubble over a character's head. A new picture replaces whatever it is showing.
class TalkBubble final : public engine::Component {
public:
    static constexpr engine::Seconds DEFAULT_BUBBLE_DURATION = BubbleTiming{}.duration;
    static constexpr engine::Seconds BUBBLE_ANIMATION_TIME = 0.5F;

    struct Definition {
        /// What grows and shrinks; it stands at the tip of the bubble's tail.
        engine::Node& pivot;
        engine::SpriteRenderer& bubbleBaseRenderer;
        /// Pictures are scaled to fit `contentSize`, and centred on the parent of this renderer's node.
        engine::SpriteRenderer& bubbleContentRenderer;
        engine::Vec2 contentSize;
        engine::Sprite talkBubbleBaseSprite;
        engine::Sprite thinkBubbleBaseSprite;
        /// The pictures of the shared emotions.
        const bubbles::SharedData& sharedData;
    };

    explicit TalkBubble(Definition definition) : _parts(std::move(definition)) {}

    void Init(const bubbles::HubData& areaData);

    void ShowGenericBubble(BubbleBaseType baseType, BubbleTypeShared type, BubbleTiming timing = {});
    /// One of the types, at random.
    void ShowGenericBubble(BubbleBaseType baseType, std::span<const BubbleTypeShared> types, BubbleTiming timing = {});
    void ShowGenericPositiveBubble(BubbleBaseType baseType, BubbleTiming timing = {});
    void ShowAreaBubble(BubbleBaseType baseType, BubbleTypeArea topic, BubbleTiming timing = {});
    void ShowRandomAreaBubble(BubbleBaseType baseType, BubbleTiming timing = {});
    void HideBubble();
    void HideBubbleImmediate();

private:
    void SetContentSprite(const engine::Sprite& picture);
    void ShowBubble(BubbleBaseType baseType, BubbleTiming timing);

    Definition _parts;
    const bubbles::HubData* _currentAreaData = nullptr;
};

} // namespace lumbrook::hub
