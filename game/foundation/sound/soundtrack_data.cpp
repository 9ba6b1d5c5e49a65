/*
 * Finds the clips that play behind a scene by turning the scene's name into asset paths, so the
 * music, ambience and party clips have to be named after the scene.
 */
#include "game/foundation/sound/soundtrack_data.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/strings.hpp"

namespace lumbrook {
namespace {

const engine::AudioClip* LoadMusic(const std::string& name) {
    return engine::AudioClip::Load("music/" + engine::ToLower(name));
}

} // namespace

SceneSoundtrackData SceneSoundtrack(Scene scene) {
    return {{LoadMusic(engine::ToString(scene)), {}}, scene};
}

HubSoundtrackData HubSoundtrack(Scene scene) {
    // LoadMusic lower-cases the name, while the ambience path keeps the case that ToString gives.
    const std::string area = engine::ToString(scene);
    return {{{LoadMusic(area), {engine::AudioClip::Load("ambience/" + area)}}, scene}, LoadMusic(area + "_party")};
}

} // namespace lumbrook
