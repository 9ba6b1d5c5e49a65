#pragma once

#include "engine/core/random.hpp"
#include "engine/particles/particle_effect.hpp"

#include <span>

namespace engine {

/// Simulates the particles of one layer. It has chance of its own, so effects never disturb the game's random numbers.
class ParticleEmitter {
public:
    struct Particle {
        /// Where the node was in the world at its birth.
        Vec3 origin{0};
        Vec2 position{0};
        Vec2 velocity{0};
        Color color{1, 1, 1, 1};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        float flutter = 0;
        float phase = 0;
        std::size_t sprite = 0;
    };

    /// How a particle is drawn at its present age.
    struct Look {
        Vec2 position;
        Vec2 scale;
        float rotation;
        Color color;
    };

    /// The node's way through the world during a step, and the world length of one unit of the effect.
    struct Travel {
        Vec3 from{0};
        Vec3 to{0};
        float unit = 1;
    };

    explicit ParticleEmitter(ParticleLayer layer);

    /// Changes apply to the particles that are born afterwards.
    ParticleLayer& Layer() { return _layer; }
    const ParticleLayer& Layer() const { return _layer; }

    void Start();
    void StopEmitting() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    bool IsEmitting() const { return _isEmitting; }

    /// Ages the particles and gives birth to those that fall due, tinted, along the node's way.
    void Step(float seconds, const Travel& travel, Color tint);

    std::span<const Particle> Particles() const { return _particles; }
    Look LookOf(const Particle& particle) const;

private:
    void Age(float seconds);
    int CountDue(float seconds, float distance);
    void Spawn(Vec3 origin, Color tint);
    float Draw(ValueRange range);
    std::size_t DrawIndex(std::size_t count);

    ParticleLayer _layer;
    std::vector<Particle> _particles;
    RandomStream _chance;
    bool _isEmitting = false;
    float _time = 0;
    /// The fraction of a particle that the rates have earned and not yet spent.
    float _owed = 0;
};

} // namespace engine
