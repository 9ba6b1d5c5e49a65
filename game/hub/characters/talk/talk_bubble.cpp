#include "game/hub/characters/talk/talk_bubble.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/utils/collection_extensions.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr std::array POSITIVE_EMOTIONS{BubbleTypeShared::EmotionSmiling1, BubbleTypeShared::EmotionSmiling2,
                                       BubbleTypeShared::EmotionSmirking, BubbleTypeShared::EmotionHappy,
                                       BubbleTypeShared::EmotionExcited,  BubbleTypeShared::Heart};

} // namespace

void TalkBubble::Init(const bubbles::HubData& areaData) {
    _currentAreaData = &areaData;
    HideBubbleImmediate();
}

void TalkBubble::ShowGenericBubble(BubbleBaseType baseType, BubbleTypeShared type, BubbleTiming timing) {
    const auto& pictures = _parts.sharedData.BubbleContentMap();
    const auto entry = pictures.find(type);
    if (entry == pictures.end()) {
        Log::Error("No bubble picture for {}", type);
        return;
    }
    SetContentSprite(entry->second.Sprite());
    ShowBubble(baseType, timing);
}

void TalkBubble::ShowGenericBubble(BubbleBaseType baseType, std::span<const BubbleTypeShared> types,
                                   BubbleTiming timing) {
    ShowGenericBubble(baseType, Random::Pick(types), timing);
}

void TalkBubble::ShowGenericPositiveBubble(BubbleBaseType baseType, BubbleTiming timing) {
    ShowGenericBubble(baseType, POSITIVE_EMOTIONS, timing);
}

void TalkBubble::ShowAreaBubble(BubbleBaseType baseType, BubbleTypeArea topic, BubbleTiming timing) {
    const auto& topics = _currentAreaData->BubbleContentMap();
    const auto topicEntry = topics.find(topic);
    if (topicEntry == topics.end()) {
        Log::Error("No bubble pictures for {}", topic);
        return;
    }
    SetContentSprite(CollectionExtensions::GetRandomItemFromList(topicEntry->second.Sprites()));
    ShowBubble(baseType, timing);
}

void TalkBubble::ShowRandomAreaBubble(BubbleBaseType baseType, BubbleTiming timing) {
    ShowAreaBubble(baseType, Random::Pick(_currentAreaData->BubbleContentMap()).first, timing);
}

void TalkBubble::HideBubble() {
    Node& pivot = _parts.pivot;
    if (pivot.IsActiveSelf()) {
        tween::Kill(pivot);
        tween::Scale(pivot, 0, BUBBLE_ANIMATION_TIME).SetEase(Ease::OutCubic).OnComplete([&pivot] {
            pivot.SetActive(false);
        });
    }
}

void TalkBubble::HideBubbleImmediate() {
    tween::Kill(_parts.pivot);
    _parts.pivot.SetLocalScale(0);
    _parts.pivot.SetActive(false);
}

void TalkBubble::SetContentSprite(const Sprite& picture) {
    const Vec2 room = _parts.contentSize * ART_UNITS_PER_WORLD_UNIT / glm::max(picture.Size(), Vec2(1));
    const float scale = std::min(room.x, room.y);
    const Vec2 middle = (picture.Min() + picture.Max()) / (2 * ART_UNITS_PER_WORLD_UNIT);
    Node& content = _parts.bubbleContentRenderer.GetNode();
    content.SetLocalScale(scale);
    content.SetLocalPosition(Vec3(-middle * scale, 0));
    _parts.bubbleContentRenderer.SetSprite(picture);
}

void TalkBubble::ShowBubble(BubbleBaseType baseType, BubbleTiming timing) {
    HideBubbleImmediate();
    _parts.pivot.SetActive(true);
    _parts.bubbleBaseRenderer.SetSprite(baseType == BubbleBaseType::Think ? _parts.thinkBubbleBaseSprite
                                                                          : _parts.talkBubbleBaseSprite);
    tween::Scale(_parts.pivot, 1, BUBBLE_ANIMATION_TIME).SetEase(Ease::OutExpo).SetDelay(timing.delay);
    tween::Delay(_parts.pivot, timing.duration + timing.delay, [this] { HideBubble(); }).SetUnscaled();
}

} // namespace lumbrook::hub
