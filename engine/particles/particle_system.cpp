/*
 * Plays an effect by running one emitter per layer and drawing the particles as sprites that face
 * the view. OnLateUpdate steps the emitters along the way the node has travelled since the last
 * step, and Emit turns their flat results into world space through FacingPlane. `_isPlaying` gates
 * both: Play sets it, Stop clears it, and so does OnLateUpdate once no layer emits and no particle
 * is alive.
 */
#include "engine/particles/particle_system.hpp"

#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

/// The plane in which particles move: the view's, turned and scaled as the node appears in it.
struct Plane {
    Vec3 right;
    Vec3 up;

    Vec3 At(Vec2 point) const { return right * point.x + up * point.y; }
};

Plane FacingPlane(const Mat4& transform, const DrawList::ViewAxes& view, float unit) {
    const Vec3 x(transform[0]);
    const Vec3 y(transform[1]);
    const Plane screen{view.right, view.up};
    // Only the direction of the node's x axis in the view counts here. Sizes come from the full
    // lengths of the axes, so tilting the node away from the view does not shorten its particles.
    const Vec2 across = Normalized(Vec2(glm::dot(x, view.right), glm::dot(x, view.up)));
    // A mirrored node, whose axes wind the other way round, gets its up reversed, so its particles
    // are mirrored too.
    const float handedness = Sign(glm::dot(glm::cross(x, y), view.forward));
    return {screen.At(across) * glm::length(x) * unit,
            screen.At({-across.y, across.x}) * glm::length(y) * unit * handedness};
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view effect, ParticleOptions options)
    : ParticleSystem(ParticleEffect::Load(effect), options) {}

ParticleSystem::ParticleSystem(const ParticleEffect& effect, ParticleOptions options)
    : _playOnActivate(options.playOnActivate) {
    SetSortingOrder(options.order);
    for (const ParticleLayer& layer : effect.layers) {
        // The emitter has its own copy of the layer, so changes through Main leave the shared
        // effect as loaded. Sprites keep the layer's order, since particles refer to them by
        // index.
        _layers.push_back({ParticleEmitter(layer), {layer.sprites.begin(), layer.sprites.end()}});
    }
}

void ParticleSystem::Play() {
    _isPlaying = true;
    // Without a last position the first step covers no distance, so births are not strewn from
    // where the node stood before.
    _lastPosition.reset();
    for (Layer& layer : _layers) {
        layer.emitter.Start();
    }
}

void ParticleSystem::StopEmitting() {
    for (Layer& layer : _layers) {
        layer.emitter.StopEmitting();
    }
}

// Unlike a natural end, this does not raise Stopped.
void ParticleSystem::Stop() {
    _isPlaying = false;
    for (Layer& layer : _layers) {
        layer.emitter.StopEmitting();
        layer.emitter.Clear();
    }
}

bool ParticleSystem::IsEmitting() const {
    return std::ranges::any_of(_layers, [](const Layer& layer) { return layer.emitter.IsEmitting(); });
}

int ParticleSystem::ParticleCount() const {
    int count = 0;
    for (const Layer& layer : _layers) {
        count += static_cast<int>(layer.emitter.Particles().size());
    }
    return count;
}

void ParticleSystem::SetFirstBurstCount(int count) {
    if (!Main().bursts.empty()) {
        // This still works right after Play, because bursts fall due only in OnLateUpdate.
        Main().bursts.front().count = count;
    }
}

void ParticleSystem::OnActivate() {
    if (_playOnActivate) {
        Play();
    }
}

void ParticleSystem::OnDeactivate() {
    Stop();
}

void ParticleSystem::OnLateUpdate() {
    if (!_isPlaying) {
        return;
    }
    const Vec3 position = GetNode().Position();
    // Step divides by the unit, which would be 0 for a node scaled to 0.
    const float unit = std::max(std::abs(GetNode().WorldScale().x) * UnitLength(), 0.001F);
    for (Layer& layer : _layers) {
        layer.emitter.Step(Time::Delta() * _simulationSpeed, {_lastPosition.value_or(position), position, unit},
                           _startColor);
    }
    _lastPosition = position;
    if (!IsEmitting() && ParticleCount() == 0) {
        // Cleared before the event, so that a handler which calls Play is not undone.
        _isPlaying = false;
        Stopped.Raise();
    }
}

void ParticleSystem::Emit(DrawList& list) {
    if (!_isPlaying) {
        return;
    }
    const Mat4 transform = list.Transform();
    const Plane plane = FacingPlane(transform, list.View(), UnitLength());
    // Sprites are placed in world space below, so the list's own transform is set aside and put
    // back at the end.
    list.SetTransform(Mat4(1));
    for (const auto& [emitter, sprites] : _layers) {
        const Blend blend = emitter.Layer().additive ? Blend::Additive : Blend::Normal;
        for (const ParticleEmitter::Particle& particle : emitter.Particles()) {
            const ParticleEmitter::Look look = emitter.LookOf(particle);
            const Vec3 origin = emitter.Layer().worldSpace ? particle.origin : Vec3(transform[3]);
            const Vec2 across = Rotated({1, 0}, look.rotation);
            list.AddSprite(sprites[particle.sprite], origin + plane.At(look.position), plane.At(across) * look.scale.x,
                           plane.At({-across.y, across.x}) * look.scale.y, look.color, blend);
        }
    }
    list.SetTransform(transform);
}

float ParticleSystem::UnitLength() const {
    // The search starts at the node itself and runs anew on each call, so a change of parent takes
    // effect at once.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (renderer && renderer->DrawsDescendants()) {
                return ART_UNITS_PER_WORLD_UNIT;
            }
        }
    }
    return 1;
}

ParticleSystem& AddParticles(Node& parent, std::string_view name, std::string_view effect, ParticleOptions options,
                             Vec3 localPosition) {
    return parent.AddChild(name, localPosition).Add<ParticleSystem>(effect, options);
}

} // namespace engine
