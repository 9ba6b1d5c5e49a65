#pragma once

#include "engine/core/event.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/hub/ui/unlock/unlocked_object_handlers.hpp"

#include <functional>
#include <optional>

namespace engine::ui {
class Text;
}

namespace lumbrook::hub {

/// The card that celebrates a new character or toy under an arched title. It is no dialog: it comes after a short
/// wait and goes by itself, or at a tap. Showing it again starts it over.
class UnlockedObjectPopup final : public engine::ui::WithRect<>, public engine::ui::ClickHandler {
public:
    static constexpr engine::Seconds DISPLAY_TIME = 2.5F;
    static constexpr engine::Seconds HIDE_ANIMATION_TIME = 0.25F;
    static constexpr engine::Seconds SHOW_ANIMATION_DELAY = 1.1F;
    static constexpr engine::Seconds SHOW_ANIMATION_TIME = 0.45F;
    static constexpr float TITLE_ANIMATION_ALPHA = 0.9F;
    static constexpr float TITLE_ANIMATION_SCALE = 1.25F;
    static constexpr engine::Seconds TITLE_ANIMATION_TIME = 0.55F;
    static constexpr float TITLE_INITIAL_Y_POSITION = 390;
    static constexpr engine::Seconds TITLE_PARTICLES_DELAY = 0.08F;
    static constexpr float TITLE_PARTICLES_PADDING = 50;
    static constexpr float TITLE_PARTICLES_WIDTH_MODIFIER = 1.45F;

    static constexpr float TRANSPARENT_FADE_ALPHA = 0.85F;

    struct Definition {
        engine::Node& labelParent;
        engine::ui::Text& labelText;
        /// What bends the title along an arc; here the title's own text, which curves by itself.
        engine::ui::Text& labelCurve;
        engine::ui::RectTransform& titleParticlesRect;
        UnlockEffects effects;
        engine::SkeletonRenderer& blobGraphic;
        engine::SkeletonRenderer& adultGraphic;
        engine::ui::Image& toyGraphic;
        engine::ui::Image& toyGraphicFade;
    };

    using Callback = std::function<void()>;

    /// As it starts to grow; never, if it is hidden during its wait. Each show's listeners hear it once.
    engine::Event<> SequenceStarted;
    /// As it starts to shrink, once for each show's listeners.
    engine::Event<> SequenceEnded;

    explicit UnlockedObjectPopup(const Definition& definition);

    /// All three outlive the card.
    void Init(IMergeProgressData& progressData, const CharactersData& charactersData,
              const UnlockedToyHandler::ToysData& toysData);

    /// False if no character is new. Either callback may be empty.
    bool TryShowNewCharacterPopup(Callback onSequenceStarted, Callback onSequenceEnded) {
        return TryShow(*_characterGraphicHandler, std::move(onSequenceStarted), std::move(onSequenceEnded));
    }
    bool TryShowNewToyPopup(Callback onSequenceStarted, Callback onSequenceEnded) {
        return TryShow(*_toyGraphicHandler, std::move(onSequenceStarted), std::move(onSequenceEnded));
    }
    void Hide();
    bool IsVisible() const;
    /// Bends the title again to its present width, as when the screen has changed shape.
    void ForceWarpedTextUpdate() const;

    void OnPointerClick(const engine::ui::PointerEvent& event) override;

private:
    bool TryShow(UnlockedObjectHandlerBase& handler, Callback onSequenceStarted, Callback onSequenceEnded);
    void PlayShowAnimation();
    /// Shrinks the card away, at once or after it has been on show for its time.
    void PlayHideAnimation(bool immediately);
    engine::Tween Shrink();
    void BeginHiding();
    void FinishHiding();
    void HideGraphics();
    void AnimateLabel();
    void FitLabel() const;
    void PulseLabel() const;
    void StopLabel() const;

    Definition _parts;
    std::optional<UnlockedToyHandler> _toyGraphicHandler;
    std::optional<UnlockedCharacterHandler> _characterGraphicHandler;
    bool _isHiding = false;
};

} // namespace lumbrook::hub
