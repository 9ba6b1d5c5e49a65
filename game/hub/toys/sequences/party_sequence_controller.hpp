#pragma once

#include "game/foundation/effects/effects_manager.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/toys/sequences/sequence_controller_base.hpp"

#include <optional>

namespace lumbrook::hub {

class Decoration;
class IDecorationSpawner;
class IRenderersHolder;

/// Stages the disco party: the world darkens, a second tune joins the first, and a disco ball comes and goes.
class PartySequenceController final : public SequenceControllerBase {
public:
    static constexpr engine::Vec3 CLOUD_FX_POSITION_OFFSET{0, -0.5F, -2.5F};
    static constexpr float CONFETTI_POSITION_Z_OFFSET = 0.05F;
    static constexpr engine::Seconds DISCO_BALL_APPEAR_DELAY = 5;
    static constexpr float DISCO_BALL_APPEAR_Y = 6.15F;
    static constexpr engine::Seconds DISCO_BALL_HIDE_DELAY = 10;
    static constexpr engine::Vec3 DISCO_BALL_POSITION{0, 7.55F, 12.95F};
    static constexpr float FADE_ANIM_ALPHA = 0.7F;
    static constexpr engine::Seconds FADE_ANIM_TIME = 1;
    static constexpr float INITIAL_CHEER_VOLUME = 0.8F;
    static constexpr float MAIN_MUSIC_VOLUME = 0.5F;
    static constexpr engine::Seconds MAIN_PARTY_TIME = 6;
    static constexpr engine::Vec3 PARTY_FX_POSITION{0, 6, 13.25F};

    using SequenceControllerBase::SequenceControllerBase;

    /// All but the soundtrack must outlive it.
    void Init(IRenderersHolder& charRenderers, IDecorationSpawner& decorationSpawner, IEffectsManager& fxManager,
              hub::WorldFade& fade, HubSoundtrackData soundtrackData);

    /// While the party routine runs, until the ball has left, which is long after the UI has come back.
    bool IsSequencePlaying() const override { return static_cast<bool>(_celebrationSequence); }
    /// A party that is still going ends without its callback.
    void StartSequence(std::function<void()> onCompleted);
    void OnDestroy() override { ClearAway(); }

private:
    engine::Routine PartyRoutine(std::function<void()> onCompleted);
    void SetUp();
    void LowerBall();
    void EndMainParty();
    engine::Seconds RaiseBall();
    void ClearAway();
    /// A place at the area's x, with the height and depth of `position`.
    engine::Vec3 AboveArea(engine::Vec3 position) const;
    engine::Vec3 SoundPosition() const;

    const PartySoundsPackData& partySounds = PartySoundsPackData::Get();
    IRenderersHolder* renderersHolder = nullptr;
    IDecorationSpawner* decorationSpawner = nullptr;
    IEffectsManager* fxManager = nullptr;
    HubSoundtrackData hubSoundtrackData;
    engine::Ref<Decoration> _discoBall;
    engine::RoutineHandle _celebrationSequence;
    /// The length of the ball's hide animation, taken on the first party of the scene and kept for every later one.
    std::optional<engine::Seconds> waitForSequenceEnd;
    const engine::Seconds waitForDiscoBallSpawn = DISCO_BALL_APPEAR_DELAY;
    const engine::Seconds waitForDiscoBallHide = DISCO_BALL_HIDE_DELAY;
    const engine::Seconds waitForMainPartyEnd = MAIN_PARTY_TIME;
};

} // namespace lumbrook::hub
