#pragma once

#include "engine/particles/particle_emitter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

struct ParticleOptions {
    int order = 0;
    /// Whether it starts by itself each time its node becomes active.
    bool playOnActivate = true;
};

/// Plays a particle effect at its node. Particles face the view and take the node's scale and roll; beneath a canvas
/// one unit of the effect is 100 canvas units. Deactivating the node clears them.
class ParticleSystem final : public Renderer {
public:
    /// Raised when it has ceased emitting and its last particle has died.
    Event<> Stopped;

    explicit ParticleSystem(std::string_view effect, ParticleOptions options = {});
    explicit ParticleSystem(const ParticleEffect& effect, ParticleOptions options = {});

    /// Starts over, keeping live particles; a loop that is running just goes on. The first particles are born late in
    /// the frame, so the caller can still move the node and change the settings.
    void Play();
    /// Lets the live particles finish.
    void StopEmitting();
    /// Stops and removes all particles at once.
    void Stop();
    bool IsEmitting() const;
    /// Emitting, or with particles alive.
    bool IsPlaying() const { return _isPlaying; }
    bool IsStopped() const { return !_isPlaying; }
    int ParticleCount() const;

    /// Multiplies the colour of the particles born from now on, in all layers.
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }

    /// The main layer's settings (`rate`, `speed`, `lifetime`, `maxParticles`...), which may be changed at any time.
    ParticleLayer& Main() { return _layers.front().emitter.Layer(); }
    /// Does nothing if the main layer has no burst.
    void SetFirstBurstCount(int count);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateUpdate() override;

protected:
    void Emit(DrawList& list) override;

private:
    struct Layer {
        ParticleEmitter emitter;
        std::vector<Sprite> sprites;
    };

    /// How many of the node's units make one unit of the effect.
    float UnitLength() const;

    std::vector<Layer> _layers;
    bool _playOnActivate;
    bool _isPlaying = false;
    Color _startColor{1, 1, 1, 1};
    float _simulationSpeed = 1;
    std::optional<Vec3> _lastPosition;
};

/// Adds a child node that plays the effect.
ParticleSystem& AddParticles(Node& parent, std::string_view name, std::string_view effect, ParticleOptions options = {},
                             Vec3 localPosition = Vec3(0));

} // namespace engine
