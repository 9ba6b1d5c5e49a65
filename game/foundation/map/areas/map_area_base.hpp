#pragma once

#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/events/pointer_event.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"

namespace engine {
class SpriteRenderer;
}

namespace lumbrook {
class CharactersData;
class MergeProgressBar;
} // namespace lumbrook

namespace lumbrook::map {

/// What the map knows of one area.
struct MapAreaData {
    HubAreaType type = HubAreaType::Home;
    const CharactersData* charactersData = nullptr;

    HubAreaType Type() const { return type; }
    /// The area's kinds, in the order of its merge chain.
    const std::vector<PombleType>& AreaPombles() const;
};

/// One area's tile: it pictures what the player has built there, swells under a finger and reports taps.
class MapAreaBase : public engine::Component,
                    public engine::ui::PressHandler,
                    public engine::ui::ClickHandler,
                    public engine::ui::HoverHandler {
public:
    static constexpr engine::Seconds SCALE_ANIMATION_TIME = 0.2f;
    static constexpr float SCALE_MULTIPLIER = 1.1f;
    /// A finger that slides more pixels than this was panning, not tapping.
    static constexpr float DRAG_SENSITIVITY = 30;

    struct ToyDisplayData {
        ToyType type = ToyType::Cactus;
        engine::SpriteRenderer* renderer = nullptr;
    };

    struct Definition {
        HubAreaType areaType = HubAreaType::Home;
        /// The part that swells.
        engine::Node* pivot = nullptr;
        engine::SpriteRenderer* mainRenderer = nullptr;
        engine::SpriteRenderer* houseRenderer = nullptr;
        /// Hidden once the tile shows its area.
        std::vector<engine::SpriteRenderer*> hideableRenderers{};
        /// For one capsule spot, two, and so on.
        std::vector<engine::Sprite> houseUpgradeImages{};
        /// Each shown once its toy is unlocked; the others stay as they are built.
        std::vector<ToyDisplayData> toyData{};
        engine::Node* areaCompleteObject = nullptr;
        MergeProgressBar* progressBar = nullptr;
    };

    engine::Event<HubAreaType> Click;
    engine::Event<HubAreaType> AreaTouch;
    engine::Event<HubAreaType> AreaRelease;

    explicit MapAreaBase(Definition definition) : _parts(std::move(definition)) {}

    HubAreaType AreaType() const { return _parts.areaType; }
    /// From `Init` on.
    bool IsUnlocked() const { return _isUnlocked; }

    /// Shows the area's saved state, and its merge progress from `progress`, which outlives the tile.
    virtual void Init(const MapAreaData& data, const IMergeProgressData& progress);
    void ToggleInputLock(bool isLocked) { _inputLocked = isLocked; }
    virtual void UpdateOnDrag(float /*cameraX*/, float /*cameraHalfWidth*/) {}

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerClick(const engine::ui::PointerEvent& event) override;
    void OnPointerExit(const engine::ui::PointerEvent& event) override;

private:
    /// The finger went further than a tap does.
    bool SwipedOnArea(engine::Vec2 position) const;
    void ShowHouse() const;
    void ScaleUp();
    void ScaleDown();

    Definition _parts;
    engine::Tween _scaleTween;
    bool _isUnlocked = false;
    engine::Vec2 _areaTouchPosition{0};
    bool _inputLocked = false;
};

} // namespace lumbrook::map
