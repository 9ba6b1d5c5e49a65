/*
 * Picks a picture for a character's bubble, fits it and times the bubble's life. The show calls
 * narrow down to one sprite, by emotion or by area topic, then pass through SetContentSprite and
 * ShowBubble. They share one pivot, whose scale and active flag decide what is seen, and one
 * pending hide, so a new show first drops the tweens of the last. Init must come before area
 * pictures are shown, as these read the data it stores.
 */
#include "game/hub/characters/talk/talk_bubble.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/utils/collection_extensions.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr std::array POSITIVE_EMOTIONS{BubbleTypeShared::EmotionSmiling1, BubbleTypeShared::EmotionSmiling2,
                                       BubbleTypeShared::EmotionSmirking, BubbleTypeShared::EmotionHappy,
                                       BubbleTypeShared::EmotionExcited,  BubbleTypeShared::Heart};

/// The picture's texels in one world unit of its own size; none without a texture.
float PixelsPerUnit(const Sprite& picture) {
    const Texture* texture = picture.GetTexture();
    const float width = picture.Size().x / ART_UNITS_PER_WORLD_UNIT;
    // Zero stands for an unknown density, which SetContentSprite clamps to a scale of 1.
    if (!texture || width <= 0) {
        return 0;
    }
    // The UV span times the texture's width gives the texels the picture itself covers: a quarter
    // of 1024 texels over 2 world units gives 128. A mirrored picture has a negative span, hence
    // the absolute value.
    return std::abs(picture.UvAt({1, 0}).x - picture.UvAt({0, 0}).x) * static_cast<float>(texture->Width()) / width;
}

} // namespace

void TalkBubble::Init(const bubbles::HubData& areaData) {
    // Only the address is kept, so the area data must outlive its use here.
    _currentAreaData = &areaData;
    HideBubbleImmediate();
}

void TalkBubble::ShowGenericBubble(BubbleBaseType baseType, BubbleTypeShared type, Seconds duration, Seconds delay) {
    const auto& pictures = _parts.sharedData.BubbleContentMap();
    const auto entry = pictures.find(type);
    // A type without a row leaves the current bubble as it is.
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
    // The topic is drawn before the picture, so a topic does not come up more often for having
    // more pictures.
    ShowAreaBubble(baseType, Random::Pick(_currentAreaData->BubbleContentMap()).first, duration, delay);
}

void TalkBubble::KillTweens() {
    tween::Kill(_parts.pivot);
    bubbleHideTween.Kill();
}

void TalkBubble::HideBubble() {
    Node& pivot = _parts.pivot;
    if (pivot.IsActiveSelf()) {
        // A grow still under way would compete with the shrink for the pivot's scale.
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
    // A picture's size in the bubble follows its pixels, whatever its density: the pictures are baked for the bubble.
    const float scale = std::clamp(2 * PixelsPerUnit(picture) / DEFAULT_PIXEL_SCALE, 1.0F, 100.0F);
    // The node is shifted back by the scaled middle, so an off-centre picture still sits centred:
    // a middle at 0.5 with a scale of 2 puts the node at -1.
    const Vec2 middle = (picture.Min() + picture.Max()) / (2 * ART_UNITS_PER_WORLD_UNIT);
    Node& content = _parts.bubbleContentRenderer.GetNode();
    content.SetLocalScale(scale);
    content.SetLocalPosition(Vec3(-middle * scale, 0));
    _parts.bubbleContentRenderer.SetSprite(picture);
}

void TalkBubble::ShowBubble(BubbleBaseType baseType, Seconds duration, Seconds delay) {
    // Starts from scale 0 with no old hide pending, which could otherwise cut the new bubble
    // short.
    HideBubbleImmediate();
    _parts.pivot.SetActive(true);
    _parts.bubbleBaseRenderer.SetSprite(baseType == BubbleBaseType::Think ? _parts.thinkBubbleBaseSprite
                                                                          : _parts.talkBubbleBaseSprite);
    tween::Scale(_parts.pivot, 1, BUBBLE_ANIMATION_TIME).SetEase(Ease::OutExpo).SetDelay(delay);
    // The hide counts from now, so the delay is added: with a duration of 2.5 and a delay of 1,
    // growth starts at 1 s and shrinking at 3.5 s.
    bubbleHideTween = tween::Delay(*this, duration + delay, [this] { HideBubble(); }).SetUnscaled();
}

} // namespace lumbrook::hub
