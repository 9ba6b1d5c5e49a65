/*
 * Turns effect descriptions in JSON into ParticleEffect values and keeps them for later calls.
 * Load calls ReadEffect for a name it does not hold yet; that walks the members of each layer, and
 * ReadMember finds the reader for a key in its table. Keys left out keep the defaults of
 * ParticleLayer, whereas an unknown key or an unreadable value throws.
 */
#include "engine/particles/particle_effect.hpp"

#include "engine/storage/record.hpp"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

// Serves the types that FromJson reads directly; the overloads below win for ranges and bursts,
// which have a shorthand.
template <class T>
bool Read(const Json& json, T& value) {
    return FromJson(json, value);
}

// A single number gives a range without spread: 3 becomes {3, 3}, and [1, 2] becomes {1, 2}.
bool Read(const Json& json, ValueRange& range) {
    if (json.IsNumber()) {
        range = {json.AsFloat(), json.AsFloat()};
        return true;
    }
    return json.Size() == 2 && FromJson(json.Items().at(0), range.min) && FromJson(json.Items().at(1), range.max);
}

// A bare number is one burst at time 0, so 20 reads as {0, 20}; otherwise each pair is a time and
// a count, which is rounded.
bool Read(const Json& json, std::vector<ParticleLayer::Burst>& bursts) {
    std::vector<Vec2> pairs{{0, json.AsFloat()}};
    const bool isValid = json.IsNumber() || FromJson(json, pairs);
    bursts.clear();
    for (const Vec2 pair : pairs) {
        bursts.push_back({pair.x, RoundToInt(pair.y)});
    }
    return isValid;
}

// Taking the member as a template argument gives each field a function of the same signature, so
// the table below can hold plain pointers.
template <auto MEMBER>
bool ReadField(const Json& json, ParticleLayer& layer) {
    return Read(json, layer.*MEMBER);
}

/// Unlike a record's mapping this refuses unknown keys, since a misspelt one would only make an effect look wrong.
bool ReadMember(const Json::Member& member, ParticleLayer& layer) {
    using L = ParticleLayer;
    static const std::map<std::string_view, bool (*)(const Json&, L&)> FIELDS = {
        {"sprites", ReadField<&L::sprites>},
        {"colors", ReadField<&L::colors>},
        {"additive", ReadField<&L::additive>},
        {"duration", ReadField<&L::duration>},
        {"loop", ReadField<&L::loop>},
        {"rate", ReadField<&L::rate>},
        {"rateOverDistance", ReadField<&L::rateOverDistance>},
        {"bursts", ReadField<&L::bursts>},
        {"burst", ReadField<&L::bursts>},
        {"maxParticles", ReadField<&L::maxParticles>},
        {"offset", ReadField<&L::offset>},
        {"area", ReadField<&L::area>},
        {"radius", ReadField<&L::radius>},
        {"direction", ReadField<&L::direction>},
        {"worldSpace", ReadField<&L::worldSpace>},
        {"lifetime", ReadField<&L::lifetime>},
        {"speed", ReadField<&L::speed>},
        {"gravity", ReadField<&L::gravity>},
        {"drag", ReadField<&L::drag>},
        {"sway", ReadField<&L::sway>},
        {"velocityOverLife", ReadField<&L::velocityOverLife>},
        {"size", ReadField<&L::size>},
        {"rotation", ReadField<&L::rotation>},
        {"spin", ReadField<&L::spin>},
        {"flutter", ReadField<&L::flutter>},
        {"alignToMotion", ReadField<&L::alignToMotion>},
        {"sizeOverLife", ReadField<&L::sizeOverLife>},
        {"alphaOverLife", ReadField<&L::alphaOverLife>},
        {"colorOverLife", ReadField<&L::colorOverLife>},
    };
    const auto field = FIELDS.find(member.key);
    return field != FIELDS.end() && field->second(member.value, layer);
}

ParticleEffect ReadEffect(const std::string& file) {
    const Json json = LoadContentJson(file);
    // A lone object counts as an effect of one layer.
    const Json layers = json.IsArray() ? json : Json::Array({json});
    ParticleEffect effect;
    for (const Json& description : layers.Items()) {
        ParticleLayer& layer = effect.layers.emplace_back();
        for (const Json::Member& member : description.Members()) {
            if (!ReadMember(member, layer)) {
                throw std::runtime_error(file + ": cannot read \"" + member.key + "\"");
            }
        }
        // ParticleEmitter relies on both: Spawn picks a sprite by index, and CountDue wraps a
        // loop's time at the duration.
        if (layer.sprites.empty() || layer.duration <= 0) {
            throw std::runtime_error(file + ": a layer needs sprites and a duration above 0");
        }
    }
    // ParticleSystem::Main takes the first layer without checking that there is one.
    if (effect.layers.empty()) {
        throw std::runtime_error(file + ": an effect needs a layer");
    }
    return effect;
}

} // namespace

const ParticleEffect& ParticleEffect::Load(std::string_view name) {
    static std::map<std::string, ParticleEffect, std::less<>> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        // If ReadEffect throws, nothing is stored and the next call reads the file again.
        // References handed out stay valid as the map grows, since its elements do not move.
        found = loaded.emplace(name, ReadEffect("effects/" + std::string(name) + ".json")).first;
    }
    return found->second;
}

} // namespace engine
