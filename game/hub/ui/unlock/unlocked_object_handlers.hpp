#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/time/time.hpp"
#include "game/hub/toys/toy_data.hpp"

#include <string>
#include <vector>

namespace engine {
class BoneFollower;
class SkeletonRenderer;
} // namespace engine

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

namespace lumbrook {
class CharactersData;
class IMergeProgressData;
} // namespace lumbrook

namespace lumbrook::hub {

/// What surrounds the object on the unlock card.
struct UnlockEffects {
    engine::ui::RectTransform& sparklesFX;
    engine::BoneFollower& glowFX;
};

/// Puts one sort of new thing on the unlock card.
class UnlockedObjectHandlerBase {
public:
    explicit UnlockedObjectHandlerBase(const UnlockEffects& effects) : _effects(effects) {}
    virtual ~UnlockedObjectHandlerBase() = default;

    /// Whether there is something new. Ask once for each showing: the answer may be used up.
    virtual bool IsEnabled() = 0;
    virtual std::string TitleText() const = 0;
    virtual void ShowGraphic() = 0;
    virtual void HideGraphic() = 0;

protected:
    void SetSparklesPositionY(float y) const;
    void AttachGlowEffectToGraphic(engine::SkeletonRenderer& graphic, std::string bone) const;
    void SetGlowEffectPosition(engine::Vec2 position) const;

private:
    UnlockEffects _effects;
};

/// The latest kind to be reached, as a blob or as an adult.
class UnlockedCharacterHandler final : public UnlockedObjectHandlerBase {
public:
    static constexpr float SPARKLES_FX_POS_Y_BLOB = 185;
    static constexpr float SPARKLES_FX_POS_Y_ADULT = 285;
    static constexpr const char* SHADOW_SLOT_NAME = "shadow";
    static constexpr const char* BASE_BONE_NAME = "base";

    UnlockedCharacterHandler(const UnlockEffects& effects, engine::SkeletonRenderer& blobGraphic,
                             engine::SkeletonRenderer& adultGraphic, IMergeProgressData& mergeProgressData,
                             const CharactersData& charactersData);

    bool IsEnabled() override;
    std::string TitleText() const override;
    void ShowGraphic() override;
    void HideGraphic() override;

    PombleType NewCharType() const;
    CharProgressState NewCharProgressType() const;

private:
    engine::SkeletonRenderer& _blobGraphic;
    engine::SkeletonRenderer& _adultGraphic;
    IMergeProgressData& _mergeProgressData;
    const CharactersData& _charactersData;
    /// The shadows of both graphics, which a card never shows.
    struct HiddenSlot {
        engine::SkeletonRenderer* graphic;
        std::string slot;
    };
    std::vector<HiddenSlot> hiddenSlots;
};

/// The toy out of the latest gift box. It appears as a white shape that takes on its colours.
class UnlockedToyHandler final : public UnlockedObjectHandlerBase {
public:
    static constexpr float SPARKLED_FX_POSITION_Y = 185;
    static constexpr engine::Vec2 GLOW_FX_POSITION{0, -310};
    static constexpr engine::Vec3 GRAPHIC_PUNCH_SCALE{0.16F, -0.16F, 0};
    static constexpr int GRAPHIC_ANIM_VIBRATO = 8;
    static constexpr engine::Seconds GRAPHIC_ANIM_TIME = 3.95F;
    static constexpr float GRAPHIC_ANIM_ELASTICITY = 0.5F;

    using ToysData = engine::OrderedMap<ToyType, ToyData>;

    /// `toysData` holds the area's toys, and outlives the handler.
    UnlockedToyHandler(const UnlockEffects& effects, engine::ui::Image& toyGraphic, engine::ui::Image& toyGraphicFade,
                       const ToysData& toysData)
        : UnlockedObjectHandlerBase(effects), _toyGraphic(toyGraphic), _toyGraphicFade(toyGraphicFade),
          _toysData(toysData) {}

    bool IsEnabled() override { return true; }
    std::string TitleText() const override;
    void ShowGraphic() override;
    void HideGraphic() override;

    /// Written by the gift box as it opens.
    static ToyType UnlockedToyType();

private:
    /// The toy out of the latest gift box.
    const ToyData& UnlockedToy() const;

    engine::ui::Image& _toyGraphic;
    engine::ui::Image& _toyGraphicFade;
    const ToysData& _toysData;
};

} // namespace lumbrook::hub
