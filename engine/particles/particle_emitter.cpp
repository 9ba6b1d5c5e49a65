/*
 * Simulates one layer: ages its particles, gives birth to those that fall due and works out how
 * each one looks. Step drives this, while CountDue keeps the clock and the unspent fraction that
 * Start resets. Random values are drawn at birth and stored in the particle, so LookOf changes
 * nothing and can be called at will.
 */
#include "engine/particles/particle_emitter.hpp"

#include <utility>

namespace engine {
namespace {

/// A fluttering particle never turns fully edge-on, where it would flicker out.
constexpr float THINNEST_FLUTTER = 0.15F;

// With keys {0, 1, 0}, position 0.75 lies at place 1.5, halfway between the last two keys, and
// gives 0.5. At position 1 both indices are the last key, which keeps the read in range.
template <class T>
T Sample(const std::vector<T>& keys, float position, T ifNone) {
    if (keys.empty()) {
        return ifNone;
    }
    const float place = Clamp01(position) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

// The seeds start from a constant, so emitters created in the same order get the same seeds in
// each run.
std::uint64_t NextSeed() {
    static RandomStream seeds(1);
    return seeds.Bits();
}

} // namespace

ParticleEmitter::ParticleEmitter(ParticleLayer layer) : _layer(std::move(layer)), _chance(NextSeed()) {}

void ParticleEmitter::Start() {
    if (!_isEmitting || !_layer.loop) {
        _isEmitting = true;
        _time = 0;
        _owed = 0;
    }
}

void ParticleEmitter::Step(float seconds, const Travel& travel, Color tint) {
    // Ageing comes first: it frees room under `maxParticles`, and newborns start at age 0.
    Age(seconds);
    const int due = _isEmitting ? CountDue(seconds, glm::distance(travel.from, travel.to) / travel.unit) : 0;
    // Births are spread along the way, at 1/4, 2/4, 3/4 and 4/4 of it if 4 are due. Those above
    // the cap are lost, not postponed.
    for (int born = 1; born <= due && std::cmp_less(_particles.size(), _layer.maxParticles); ++born) {
        Spawn(Lerp(travel.from, travel.to, static_cast<float>(born) / static_cast<float>(due)), tint);
    }
}

void ParticleEmitter::Age(float seconds) {
    // The exponential makes damping independent of the frame rate: two half steps damp as much as
    // one whole step.
    const float damping = std::exp(-_layer.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity *= damping;
        particle.velocity.y -= _layer.gravity * seconds;
        particle.position += (particle.velocity + _layer.velocityOverLife) * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleEmitter::CountDue(float seconds, float distance) {
    // At a rate of 10, a step of 0.25 seconds earns 2.5 particles: 2 are due and 0.5 stays owed.
    _owed += _layer.rate * seconds + _layer.rateOverDistance * distance;
    int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);

    bool hasLaterBurst = false;
    for (const ParticleLayer::Burst& burst : _layer.bursts) {
        // In a loop, a burst already passed is looked for in the next round: with duration 1, time
        // 0.9 and a step of 0.2, the burst at 0.05 counts as 1.05 and fires. The window leaves out
        // its end, so a burst on the border does not fire in two steps.
        const float next = burst.time < _time && _layer.loop ? burst.time + _layer.duration : burst.time;
        due += next >= _time && next < _time + seconds ? burst.count : 0;
        hasLaterBurst |= burst.time >= _time + seconds;
    }
    _time += seconds;
    if (_layer.loop) {
        _time = Repeat(_time, _layer.duration);
    } else {
        const bool hasRate = _layer.rate > 0 || _layer.rateOverDistance > 0;
        _isEmitting = hasLaterBurst || (hasRate && _time < _layer.duration);
    }
    return due;
}

void ParticleEmitter::Spawn(Vec3 origin, Color tint) {
    const Vec2 heading = Rotated({1, 0}, Draw(_layer.direction));
    const Vec2 inBox{Draw({-0.5F, 0.5F}), Draw({-0.5F, 0.5F})};
    // The lower bound on the lifetime keeps LookOf from dividing by zero.
    _particles.push_back({
        .origin = origin,
        .position = _layer.offset + _layer.area * inBox + heading * Draw(_layer.radius),
        .velocity = heading * Draw(_layer.speed),
        .color = _layer.colors.empty() ? tint : tint * _layer.colors[DrawIndex(_layer.colors.size())],
        .lifetime = std::max(Draw(_layer.lifetime), 0.001F),
        .size = Draw(_layer.size),
        .rotation = Draw(_layer.rotation),
        .spin = Draw(_layer.spin),
        .flutter = Draw(_layer.flutter),
        .phase = Draw({0, 2 * PI}),
        .sprite = DrawIndex(_layer.sprites.size()),
    });
}

ParticleEmitter::Look ParticleEmitter::LookOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    const float turns = 2 * PI * particle.age;
    Look look{.position = particle.position,
              .scale = Vec2(particle.size * Sample(_layer.sizeOverLife, life, 1.0F)),
              .rotation = particle.rotation + particle.spin * particle.age,
              .color = particle.color * Sample(_layer.colorOverLife, life, colors::WHITE)};
    look.color.a *= Sample(_layer.alphaOverLife, life, 1.0F);
    // Subtracting the sine of the phase makes the drift start at 0, so a particle appears where
    // Spawn put it.
    look.position.x += _layer.sway.x * (std::sin(particle.phase + turns * _layer.sway.y) - std::sin(particle.phase));
    if (particle.flutter != 0) {
        look.scale.y *= std::max(THINNEST_FLUTTER, std::abs(std::cos(particle.phase + turns * particle.flutter)));
    }
    if (_layer.alignToMotion) {
        // Motion straight up gives 0 degrees and motion to the right -90. `velocityOverLife` has
        // no part in it.
        look.rotation += Degrees(std::atan2(-particle.velocity.x, particle.velocity.y));
    }
    return look;
}

float ParticleEmitter::Draw(ValueRange range) {
    return Lerp(range.min, range.max, _chance.Value());
}

std::size_t ParticleEmitter::DrawIndex(std::size_t count) {
    return static_cast<std::size_t>(_chance.Range(0, static_cast<int>(count)));
}

} // namespace engine
