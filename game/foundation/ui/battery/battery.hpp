#pragma once

#include "engine/core/color.hpp"
#include "engine/core/ordered_map.hpp"
#include "game/foundation/ui/battery/regular_battery_module.hpp"
#include "game/foundation/ui/hideable.hpp"

#include <optional>
#include <string>

namespace engine {
class SkeletonRenderer;
namespace ui {
class LinearLayout;
class RectTransform;
} // namespace ui
} // namespace engine

namespace lumbrook {

/// The gauge of the current area's energy. Every change made through it is saved at once.
class Battery final : public Hideable {
public:
    static constexpr int ENERGY_FORCE_SCALE_VIBRATO = 3;
    static constexpr float ENERGY_FORCE_SCALE = 1.095f;
    static constexpr engine::Seconds ENERGY_FORCE_ANIM_DURATION = 0.5f;
    struct Definition {
        /// The body around the bars, and the dial behind the battery's button.
        engine::ui::Image* batteryImage = nullptr;
        engine::ui::Image* buttonBackground = nullptr;
        /// The charge towards the next bar.
        engine::ui::Image* energyProgress = nullptr;
        /// The row of bars, and what fits the body to it.
        engine::ui::LinearLayout* layoutGroup = nullptr;
        LayoutGroupResizer* layoutGroupResizer = nullptr;
        /// One for each type, the regular one among them.
        std::vector<BatteryTypeData> batteryTypeData{};
        /// Holds the glow and the outline, and is active only while they flash.
        engine::Node* fxParent = nullptr;
        engine::ui::Image* glowFX = nullptr;
        engine::ui::Image* outlineFX = nullptr;
        /// Where the outline's upper right corner is set back to before each flash.
        engine::Vec2 regularBatteryOutline{-3.6f, 42.7f};
        /// The battery's scale punch when its energy changes.
        engine::Vec3 punchScale{-0.05f, 0.05f, 1};
        /// The glow's and the outline's colour between flashes.
        engine::Color clearColor = engine::colors::WHITE.WithAlpha(0);
        std::vector<engine::SkeletonRenderer*> electricFX{};
        /// The one-shot animation that the sparks play with each change.
        std::string electricFade = "Fade";
        Directions placementOnScreen = Directions::Left;
        float minAlpha = 0;
    };

    /// The size that a bar has in the row before the row is fitted.
    static constexpr engine::Vec2 BAR_SIZE{70, 90};

    explicit Battery(Definition definition);

    /// A new bar at the end of the row.
    static BatteryBar& SpawnBar(engine::ui::LinearLayout& parent, engine::Sprite icon);

    engine::ui::RectTransform& GetRect() const;
    int ActiveBarsCount() const { return _regularBattery ? _regularBattery->ActiveBarsCount() : 0; }
    float FillAmount() const;

    /// Must come before any of the energy operations. Shows the regular battery.
    void Init(int accumulatedEnergy, float accumulatedEnergyProgress, float maxAccumulatedEnergyOnUpdate);
    /// Does nothing for the type already shown.
    void SetBatteryType(BatteryType type);
    void UpdateEnergyProgress(float progress);
    /// The one change that is not saved.
    void SetEnergyAmount(int amount);
    void AddEnergyAmount(int amount);
    void RemoveEnergyBar();
    /// The regular battery has no idle effect.
    void ToggleIdleParticles(bool isEnabled);

    void OnActivate() override;

private:
    void PlayElectricForceAnimation();
    void FlashGlow();
    /// The module of the type shown; none before `Init`.
    IBatteryModule* ActiveModule();

    Definition _parts;
    std::optional<RegularBatteryModule> _regularBattery;
    std::optional<BatteryType> _batteryType;
    /// Built by `Init`, one look for each type.
    engine::OrderedMap<BatteryType, BatteryTypeData> _batteryDataMap;
};

} // namespace lumbrook
