#pragma once

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/hub/characters/talk/bubble_data.hpp"

#include <span>

namespace lumbrook::hub {

/// The speech or thought bubble over a character's head. A new picture replaces whatever it is showing.
class TalkBubble final : public engine::Component {
public:
    /// How long a bubble shows, from the end of its delay.
    static constexpr engine::Seconds DEFAULT_BUBBLE_DURATION = 2.5F;
    static constexpr engine::Seconds BUBBLE_ANIMATION_TIME = 0.5F;
    /// A picture of half this density shows at its own size; a denser one shows larger by as much.
    static constexpr float DEFAULT_PIXEL_SCALE = 100;

    struct Definition {
        /// What grows and shrinks; it stands at the tip of the bubble's tail.
        engine::Node& pivot;
        engine::SpriteRenderer& bubbleBaseRenderer;
        /// Pictures are scaled by their density, and centred on the parent of this renderer's node.
        engine::SpriteRenderer& bubbleContentRenderer;
        engine::Sprite talkBubbleBaseSprite;
        engine::Sprite thinkBubbleBaseSprite;
        /// The pictures of the shared emotions.
        const bubbles::SharedData& sharedData;
    };

    explicit TalkBubble(Definition definition) : _parts(std::move(definition)) {}

    void Init(const bubbles::HubData& areaData);

    /// One of the types, at random. The bubble grows after `delay` and shrinks `duration` after that.
    void ShowGenericBubble(BubbleBaseType baseType, engine::Seconds duration, engine::Seconds delay,
                           std::span<const BubbleTypeShared> types);
    void ShowGenericBubble(BubbleBaseType baseType, std::span<const BubbleTypeShared> types) {
        ShowGenericBubble(baseType, DEFAULT_BUBBLE_DURATION, 0, types);
    }
    void ShowGenericBubble(BubbleBaseType baseType, BubbleTypeShared type,
                           engine::Seconds duration = DEFAULT_BUBBLE_DURATION, engine::Seconds delay = 0);
    void ShowGenericPositiveBubble(BubbleBaseType baseType, engine::Seconds duration = DEFAULT_BUBBLE_DURATION,
                                   engine::Seconds delay = 0);
    void ShowAreaBubble(BubbleBaseType baseType, BubbleTypeArea topic,
                        engine::Seconds duration = DEFAULT_BUBBLE_DURATION, engine::Seconds delay = 0);
    void ShowRandomAreaBubble(BubbleBaseType baseType, engine::Seconds duration = DEFAULT_BUBBLE_DURATION,
                              engine::Seconds delay = 0);
    void HideBubble();
    void HideBubbleImmediate();

private:
    void SetContentSprite(const engine::Sprite& picture);
    void ShowBubble(BubbleBaseType baseType, engine::Seconds duration, engine::Seconds delay);
    void KillTweens();

    Definition _parts;
    const bubbles::HubData* _currentAreaData = nullptr;
    /// The pending hide of the last show.
    engine::Tween bubbleHideTween;
};

} // namespace lumbrook::hub
