#pragma once

#include "game/foundation/shared/enums.hpp"

#include <vector>

namespace engine {
class AudioClip;
}

namespace lumbrook {

/// The background of a scene: its music, and the ambience loops of which one is played.
struct BackgroundTracks {
    const engine::AudioClip* Soundtrack() const { return soundtrack; }
    const std::vector<const engine::AudioClip*>& Ambience() const { return ambience; }

    const engine::AudioClip* soundtrack = nullptr;
    std::vector<const engine::AudioClip*> ambience;
};

/// The background that belongs to `type`.
template <class T>
struct SoundtrackDataBase : BackgroundTracks {
    T Type() const { return type; }

    T type{};
};

using SceneSoundtrackData = SoundtrackDataBase<Scene>;
using ClawGameSoundtrackData = SoundtrackDataBase<HubAreaType>;

struct HubSoundtrackData : SoundtrackDataBase<Scene> {
    /// As long as the soundtrack, and played in step with it.
    const engine::AudioClip* partySoundtrack = nullptr;
};

/// For the intro and the map.
SceneSoundtrackData SceneSoundtrack(Scene scene);
HubSoundtrackData HubSoundtrack(Scene scene);

} // namespace lumbrook
