/*
 * Reads the lines of one animation into channels and events. ParseAnimation takes the head line
 * and hands each body line to an AnimationParser, which splits curves into sums, envelopes and
 * keys. Key times end up as shares of the duration, and bone values as offsets. The finished
 * animation joins the rig only at the end, so `like` finds earlier animations but not the one
 * being read.
 */
#include "engine/skeleton/format/animation_parser.hpp"

#include "engine/core/strings.hpp"

#include <algorithm>
#include <map>

namespace engine {
namespace {

using enum Property;

const std::map<std::string, std::vector<Property>> PROPERTIES = {
    {"x", {X}},         {"y", {Y}},          {"rot", {Rotation}},           {"skew", {Skew}},
    {"sx", {ScaleX}},   {"sy", {ScaleY}},    {"scale", {ScaleX, ScaleY}},   {"stretch", {Stretch}},
    {"alpha", {Alpha}}, {"show", {Picture}}, {"color", {Red, Green, Blue}}, {"order", {Order}},
};

const std::map<std::string, std::optional<Ease>> SHORT_EASES = {
    {"smooth", Ease::InOutSine}, {"linear", Ease::Linear},      {"step", std::nullopt},
    {"in", Ease::InQuad},        {"out", Ease::OutQuad},        {"back", Ease::OutBack},
    {"wind", Ease::InBack},      {"elastic", Ease::OutElastic}, {"bounce", Ease::OutBounce},
};

// Short names come first, since the empty result for "step" is valid and must not be taken for an
// unknown word.
std::optional<Ease> EaseOf(const RigLine& line, const std::string& word) {
    if (const auto found = SHORT_EASES.find(word); found != SHORT_EASES.end()) {
        return found->second;
    }
    const std::optional<Ease> ease = ParseEnum<Ease>(word);
    if (!ease) {
        line.Fail("unknown ease " + word);
    }
    return ease;
}

// Mirroring left to right reverses sideways offsets and angles, but not heights or scales.
float MirrorSign(Property property) {
    return property == X || property == Rotation || property == Skew ? -1 : 1;
}

// Each part is a copy with the line's indent and origin, so options can be taken out of it while
// the source line stays whole.
std::vector<RigLine> SplitLine(const RigLine& line, std::string_view separator) {
    const RigLine blank{{}, line.indent, line.origin};
    std::vector<RigLine> parts{blank};
    for (const std::string& word : line.words) {
        if (word == separator) {
            parts.push_back(blank);
        } else {
            parts.back().words.push_back(word);
        }
    }
    return parts;
}

class AnimationParser {
public:
    AnimationParser(const Rig& rig, RigNames& names, Animation& animation)
        : _rig(rig), _names(names), _animation(animation) {}

    void Read(RigLine& line) {
        if (line.words[0] == "event") {
            ReadEvents(line);
        } else if (line.words[0] == "like") {
            ReadLike(line);
        } else {
            ReadChannels(line);
        }
    }

    void TakeIn(const Animation& other, bool mirrored, float repeats, float weight) {
        for (Channel channel : other.channels) {
            for (Channel::Term& term : channel.terms) {
                term.repeats *= repeats;
                // Slot values are absolute, so a weight of 0.5 would darken a colour rather than
                // halve a movement; only bones are weighted.
                term.weight *= channel.IsOfSlot() ? 1 : weight * (mirrored ? MirrorSign(channel.property) : 1);
            }
            if (mirrored) {
                channel.target = Opposite(channel);
            }
            Add(std::move(channel));
        }
        for (float round = 0; round < repeats && other.duration > 0; ++round) {
            for (const auto& [seconds, name] : other.events) {
                // The other's rounds are fitted into this duration: with 2 repeats in 4 seconds,
                // an event at 0.5 of 1 second falls at 1 and 3.
                _animation.events.push_back({(round + seconds / other.duration) / repeats * _animation.duration, name});
            }
        }
    }

private:
    void ReadEvents(const RigLine& line) {
        for (const std::string& word : std::span(line.words).subspan(1)) {
            const auto parts = Split(word, ":");
            if (parts.size() != 2) {
                line.Fail("an event is written TIME:NAME");
            }
            _animation.events.push_back({TimeOf(line, parts[0]) * _animation.duration, parts[1]});
        }
    }

    void ReadLike(RigLine& line) {
        const bool mirrored = line.TakeFlag("mirror");
        const float repeats = line.TakeMarked('x', 1);
        const float weight = line.TakeNumber("weight", 1);
        line.ExpectAtMost(2);
        const Animation* other = _rig.FindAnimation(line.Word(1));
        if (!other) {
            line.Fail("no earlier animation is called " + line.Word(1));
        }
        TakeIn(*other, mirrored, repeats, weight);
    }

    void ReadChannels(RigLine& line) {
        const float lag = line.TakeNumber("lag", 0);
        const auto properties = PROPERTIES.find(line.Word(1));
        if (properties == PROPERTIES.end()) {
            line.Fail("unknown property " + line.Word(1));
        }
        const auto targets = RigNames::Targets(line.Word(0));
        line.words.erase(line.words.begin(), line.words.begin() + 2);
        // The curve is read anew for each property, because one word can give each a different
        // number, as a colour does for red, green and blue.
        for (const Property property : properties->second) {
            Channel channel{0, property, ReadTerms(line, property)};
            for (const auto& [name, mirrored] : targets) {
                channel.target = channel.IsOfSlot() ? _names.SlotOf(line, name) : _names.BoneOf(line, name);
                for (Channel::Term& term : channel.terms) {
                    // Set rather than multiplied, since the channel is reused and still bears the
                    // sign of the target before.
                    term.weight = mirrored ? MirrorSign(property) : 1;
                }
                Add(channel);
                for (Channel::Term& term : channel.terms) {
                    // The lag adds up along the targets: 0.1 gives phases of 0, 0.1 and 0.2, so
                    // each moves a little after the one before.
                    term.motion.phase += lag;
                }
            }
        }
    }

    std::vector<Channel::Term> ReadTerms(const RigLine& line, Property property) {
        std::vector<Channel::Term> terms;
        for (const RigLine& summand : SplitLine(line, "+")) {
            std::vector<RigLine> factors = SplitLine(summand, "*");
            if (factors.size() > 2) {
                line.Fail("a curve takes one envelope");
            }
            // The envelope is read as X to get plain numbers; for a scale, ValueOf would take 1
            // off each.
            terms.push_back({ReadMotion(factors[0], property),
                             factors.size() > 1 ? std::optional(ReadMotion(factors[1], X)) : std::nullopt});
        }
        return terms;
    }

    Motion ReadMotion(RigLine& line, Property property) {
        Motion motion;
        motion.repeats = line.TakeMarked('x', 1);
        motion.phase = line.TakeMarked('@', 0);
        const auto window = Split(line.TakeOption("in").value_or("0,1"), ",");
        motion.start = TimeOf(line, window.front());
        motion.end = TimeOf(line, window.back());
        // Motion::At divides by this span. A single number, as in in=0.5, is both start and end
        // and is refused.
        if (motion.end <= motion.start) {
            line.Fail("in=START,END must end after it starts");
        }
        const auto ease = EaseOf(line, line.TakeOption("ease").value_or("smooth"));
        // For pictures these two words are names like any other.
        if (property != Picture && (line.Word(0) == "wave" || line.Word(0) == "hop")) {
            line.ExpectAtMost(2);
            motion.shape = line.Word(0) == "wave" ? Motion::Shape::Wave : Motion::Shape::Hop;
            // Already an offset, also for scales: 0.1 means 0.1 either way, whereas a key of 0.1
            // would mean -0.9.
            motion.amplitude = line.Number(line.Word(1));
        } else {
            motion.keys = ReadKeys(line, property, ease);
        }
        return motion;
    }

    std::vector<Motion::Key> ReadKeys(const RigLine& line, Property property, std::optional<Ease> ease) {
        line.Word(0);
        // Pictures share the time equally, whereas the last number is reached only at the end.
        const size_t gaps = std::max<size_t>(1, line.words.size() - (property == Picture ? 0 : 1));
        std::vector<Motion::Key> keys;
        for (const std::string& word : line.words) {
            const auto parts = Split(word, ":");
            const bool isTimed = parts.size() > 1;
            // A key is VALUE, TIME:VALUE or TIME:VALUE:EASE. One without a time is placed by its
            // position, so 0 0.3:5 0 has keys at 0, 0.3 and 1.
            const Motion::Key key{isTimed ? TimeOf(line, parts[0])
                                          : static_cast<float>(keys.size()) / static_cast<float>(gaps),
                                  ValueOf(line, parts[isTimed ? 1 : 0], property),
                                  property == Picture ? std::nullopt
                                  : parts.size() > 2  ? EaseOf(line, parts[2])
                                                      : ease};
            // KeyedValue relies on this order. Equal times pass, and make a jump at that moment.
            if (!keys.empty() && key.time < keys.back().time) {
                line.Fail("the key " + word + " is out of order");
            }
            keys.push_back(key);
        }
        return keys;
    }

    float TimeOf(const RigLine& line, const std::string& word) const {
        // In an animation of 2 seconds, 0.5s becomes 0.25; without the s a number is already a
        // share.
        if (word.ends_with('s') && _animation.duration > 0) {
            return line.Number(word.substr(0, word.size() - 1)) / _animation.duration;
        }
        return line.Number(word);
    }

    float ValueOf(const RigLine& line, const std::string& word, Property property) {
        switch (property) {
        case Picture: return static_cast<float>(_names.PictureOf(line, word));
        case Red: return RigNames::ColorOf(line, word).r;
        case Green: return RigNames::ColorOf(line, word).g;
        case Blue: return RigNames::ColorOf(line, word).b;
        // A written scale of 1.2 is kept as the offset 0.2, so that weights and fades act on the
        // change alone.
        case ScaleX:
        case ScaleY: return line.Number(word) - 1;
        default: return line.Number(word);
        }
    }

    // ArmL gives ArmR and the reverse. A name without such an ending or without a counterpart
    // keeps its own target.
    int Opposite(const Channel& channel) const {
        std::string name = channel.IsOfSlot() ? _rig.slots[channel.target].name : _rig.bones[channel.target].name;
        if (name.ends_with('L') || name.ends_with('R')) {
            name.back() = name.back() == 'L' ? 'R' : 'L';
        }
        const int other = channel.IsOfSlot() ? _rig.FindSlot(name) : _rig.FindBone(name);
        return other == Rig::NONE ? channel.target : other;
    }

    // Keeps one channel for each target and property. Motions of a bone are summed, whereas a
    // later line for a slot replaces the earlier one, because its values are absolute.
    void Add(Channel channel) {
        const auto same = std::ranges::find_if(_animation.channels, [&](const Channel& other) {
            return other.target == channel.target && other.property == channel.property;
        });
        if (same == _animation.channels.end()) {
            _animation.channels.push_back(std::move(channel));
        } else if (channel.IsOfSlot()) {
            *same = std::move(channel);
        } else {
            same->terms.insert(same->terms.end(), channel.terms.begin(), channel.terms.end());
        }
    }

    const Rig& _rig;
    RigNames& _names;
    Animation& _animation;
};

/// "Walk<Left|Right>" gives both names, any other name itself.
std::vector<std::string> NamesOf(const std::string& word) {
    const size_t open = word.find('<');
    const size_t close = word.find('>', open);
    // Without a '<' the second search starts at npos and finds nothing either, so one test covers
    // both.
    if (close == std::string::npos) {
        return {word};
    }
    std::vector<std::string> names = Split(word.substr(open + 1, close - open - 1), "|");
    for (std::string& name : names) {
        name.insert(0, word.substr(0, open)).append(word.substr(close + 1));
    }
    return names;
}

} // namespace

void ParseAnimation(Rig& rig, RigNames& names, RigLine head, std::span<RigLine> body) {
    const int track = static_cast<int>(head.TakeNumber("track", 0));
    head.ExpectAtMost(3);
    bool isMirror = false;
    for (const std::string& name : NamesOf(head.Word(1))) {
        // Each name is added before the next is checked, so a repeat within the brackets is caught
        // too.
        if (rig.FindAnimation(name)) {
            head.Fail("there is already an animation " + name);
        }
        Animation animation{name, head.Number(head.Word(2)), track, {}, {}};
        AnimationParser parser(rig, names, animation);
        // Reading takes words out of the body lines, so they serve only once; a second name gets a
        // mirrored copy of the animation just added, with the same duration.
        if (std::exchange(isMirror, true)) {
            parser.TakeIn(rig.animations.back(), true, 1, 1);
        } else {
            std::ranges::for_each(body, [&](RigLine& line) { parser.Read(line); });
        }
        // Events were added line by line, and those from `like` may fall between others. Events at
        // the same moment keep the order in which they were added.
        std::ranges::stable_sort(animation.events, {}, &Animation::Cue::seconds);
        rig.animations.push_back(std::move(animation));
    }
}

} // namespace engine
