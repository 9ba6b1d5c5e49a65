#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/foundation/shared/enums.hpp"

#include <optional>
#include <string>

namespace engine {
class SkeletonRenderer;
}

namespace lumbrook {

/// One kind on the merge bar: a dark capsule with a question mark, and later its capsule, its blob and its adult.
class MergeProgressBarMilestone final : public engine::ui::WithRect<> {
public:
    static constexpr engine::Seconds SCALE_ANIMATION_TIME = 0.55f;
    static constexpr engine::Seconds PULSATE_ANIMATION_TIME = 0.18f;
    static constexpr float PULSATE_ANIMATION_SCALE = 1.22f;
    static constexpr engine::Vec2 IDLE_ANIM_RANDOM_DELAY{0.05f, 0.25f};
    struct Definition {
        engine::SkeletonRenderer* capsuleGraphic = nullptr;
        engine::SkeletonRenderer* blobGraphic = nullptr;
        engine::SkeletonRenderer* adultGraphic = nullptr;
        engine::Node* unavailableMark = nullptr;
        /// The tint of the capsule of a kind not met yet.
        engine::Color unavailableColor = engine::Color::Hex(0xb9a4f0);
        /// The figures' idle animations; the capsule's is not played here.
        std::string capsuleIdleAnimation = "Idle";
        std::string blobIdleAnimation = "Idle";
        std::string adultIdleAnimation = "Idle";
    };

    explicit MergeProgressBarMilestone(const Definition& definition) : _parts(definition) {}

    void Init(PombleType type, std::optional<HubAreaType> area);
    PombleType Type() const { return _pombleType; }
    CharProgressState State() const { return _currentState; }
    engine::ui::RectTransform& Rect() const { return GetRect(); }

    /// Whether that was a change; the first call always is.
    bool TryUpdateState(CharProgressState state, engine::Seconds delay, bool isAnimated);
    void PlayHintAnimation();

private:
    void ShowFigure();

    Definition _parts;
    PombleType _pombleType = PombleType::PinkyHeart;
    CharProgressState _currentState = CharProgressState::Unknown;
    /// Until the first update every state is a change.
    bool _hasUpdatedState = false;
};

} // namespace lumbrook
