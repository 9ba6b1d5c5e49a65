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

void TalkBubble::ShowGenericBubble(BubbleBaseType baseType, BubbleTypeShared type, Seconds duration, Seconds delay) {
    const auto& pictures = _parts.sharedData.BubbleContentMap();
    const auto entry = pictures.find(type);
    if (entry == pictures.end()) {
        Log::Error("No bubble picture for {}", type);
        return;
    }
    SetContentSprite(entry->second.Sprite());
    ShowBubble(baseType, duration, delay);
}

void TalkBubble::ShowGenericBubble(BubbleBaseType baseType, Seconds duration, Seconds delay,
                                   std::span<const BubbleTypeShared> types) {
    ShowGenericBubble(baseType, Random::Pick(types), duration, delay);
}

void TalkBubble::ShowGenericPositiveBubble(BubbleBaseType baseType, Seconds duration, Seconds delay) {
    ShowGenericBubble(baseType, duration, delay, POSITIVE_EMOTIONS);
}

void TalkBubble::ShowAreaBubble(BubbleBaseType baseType, BubbleTypeArea topic, Seconds duration, Seconds delay) {
    const auto& topics = _currentAreaData->BubbleContentMap();
    const auto topicEntry = topics.find(topic);
    if (topicEntry == topics.end()) {
        Log::Error("No bubble pictures for {}", topic);
        return;
    }
    SetContentSprite(CollectionExtensions::GetRandomItemFromList(topicEntry->second.Sprites()));
    ShowBubble(baseType, duration, delay);
}

void TalkBubble::ShowRandomAreaBubble(BubbleBaseType baseType, Seconds duration, Seconds delay) {
    ShowAreaBubble(baseType, Random::Pick(_currentAreaData->BubbleContentMap()).first, duration, delay);
}

void TalkBubble::KillTweens() {
    tween::Kill(_parts.pivot);
    bubbleHideTween.Kill();
}

void TalkBubble::HideBubble() {
    Node& pivot = _parts.pivot;
    if (pivot.IsActiveSelf()) {
        KillTweens();
        tween::Scale(pivot, 0, BUBBLE_ANIMATION_TIME).SetEase(Ease::OutCubic).OnComplete([&pivot] {
            pivot.SetActive(false);
        });
    }
}

void TalkBubble::HideBubbleImmediate() {
    KillTweens();
    _parts.pivot.SetLocalScale(0);
    _parts.pivot.SetActive(false);
}

void TalkBubble::SetContentSprite(const Sprite& picture) {
    // All our pictures share one density, so a scale by density alone would draw each picture at twice its own size,
    // and the emotions and the toys, drawn at very different sizes, could never both fit the bubble. Every picture is
    // fitted to the bubble's room instead.
    const Vec2 room = _parts.contentSize * DEFAULT_PIXEL_SCALE / glm::max(picture.Size(), Vec2(1));
    const float scale = std::min(room.x, room.y);
    const Vec2 middle = (picture.Min() + picture.Max()) / (2 * DEFAULT_PIXEL_SCALE);
    Node& content = _parts.bubbleContentRenderer.GetNode();
    content.SetLocalScale(scale);
    content.SetLocalPosition(Vec3(-middle * scale, 0));
    _parts.bubbleContentRenderer.SetSprite(picture);
}

void TalkBubble::ShowBubble(BubbleBaseType baseType, Seconds duration, Seconds delay) {
    HideBubbleImmediate();
    _parts.pivot.SetActive(true);
    _parts.bubbleBaseRenderer.SetSprite(baseType == BubbleBaseType::Think ? _parts.thinkBubbleBaseSprite
                                                                          : _parts.talkBubbleBaseSprite);
    tween::Scale(_parts.pivot, 1, BUBBLE_ANIMATION_TIME).SetEase(Ease::OutExpo).SetDelay(delay);
    bubbleHideTween = tween::Delay(*this, duration + delay, [this] { HideBubble(); }).SetUnscaled();
}

} // namespace lumbrook::hub
