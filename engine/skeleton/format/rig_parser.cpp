/*
 * Builds a Rig in one pass over the expanded lines. A line at indent 0 opens a statement, and the
 * deeper lines after an `anim` or `skin` form its body. Options and flags are taken out of a line
 * first, so that the remaining words have fixed positions and extra ones can be refused. Names
 * resolve against what was read before, so a bone has to precede its children and its slots. The
 * bone values of the setup pose and the default skin's fallbacks wait until all lines are read.
 */
#include "engine/skeleton/format/rig_parser.hpp"

#include "engine/core/strings.hpp"

#include "engine/skeleton/format/animation_parser.hpp"

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>

namespace engine {
namespace {

// The common scale multiplies the two single ones: scale=2 sx=.5 gives (1, 2).
Placement TakePlacement(RigLine& line) {
    const float scale = line.TakeNumber("scale", 1);
    return {.position = {line.TakeNumber("x", 0), line.TakeNumber("y", 0)},
            .rotation = line.TakeNumber("rot", 0),
            .scale = {scale * line.TakeNumber("sx", 1), scale * line.TakeNumber("sy", 1)}};
}

Color TakeColor(RigLine& line) {
    Color color = RigNames::ColorOf(line, line.TakeOption("color").value_or("#ffffff"));
    color.a = line.TakeNumber("alpha", 1);
    return color;
}

Vec2 TakeTrail(RigLine& line) {
    const auto parts = Split(line.TakeOption("trail").value_or("0,0"), ",");
    if (parts.size() != 2) {
        line.Fail("a trail is written trail=X,Y");
    }
    return {line.Number(parts[0]), line.Number(parts[1])};
}

/// The member of a `~` pair that is on the target's side.
std::string OnSideOf(const RigNames::Target& target, const std::string& word) {
    // A word without `~` stands for one name, which is both front and back, so both sides share
    // it.
    const auto names = RigNames::Targets(word);
    return target.mirrored ? names.back().name : names.front().name;
}

class RigParser {
public:
    // The root is bone 0 and has no parent. ReadBone demands an existing parent, so its bones all
    // lead back to here.
    explicit RigParser(Rig& rig) : _rig(rig), _names(rig) { rig.bones.push_back({.name = "root"}); }

    void Read(std::vector<RigLine> lines) {
        for (auto next = lines.begin(); next != lines.end();) {
            RigLine& head = *next++;
            const auto end = std::find_if(next, lines.end(), [](const RigLine& line) { return line.indent == 0; });
            if (head.words[0] == "anim") {
                ParseAnimation(_rig, _names, head, {next, end});
                next = end;
            } else if (head.words[0] == "skin") {
                ReadSkin(head, {next, end});
                next = end;
            } else {
                ReadStatement(head);
            }
        }
        // The pose holds offsets from the setup placement, so the zeros that fill it leave the
        // bones where they are.
        _rig.setupPose.bones.resize(_rig.bones.size() * Pose::BONE_VALUES);
        SettleFallbacks();
    }

private:
    void ReadStatement(RigLine& line) {
        const std::string keyword = line.words[0];
        if (keyword == "sprites") {
            _names.SetSpriteFolder(line.Word(1));
        } else if (keyword == "mix") {
            _rig.defaultMix = line.Number(line.Word(1));
        } else if (keyword == "bone") {
            ReadBone(line);
            line.ExpectAtMost(5);
        } else if (keyword == "slot") {
            ReadSlot(line);
        } else if (keyword == "part") {
            // A part is a bone and a slot of the same name in one line. The bone uses up the
            // placement options, so the slot sits on it without a placement of its own.
            ReadBone(line);
            // Fails unless both coordinates are there, since the erase below needs words 3 and 4.
            line.Word(4);
            // "part arm body 3 4 sleeve" turns into "part arm arm sleeve", which has the layout of
            // a slot line: name, bone, picture.
            line.words.erase(line.words.begin() + 3, line.words.begin() + 5);
            line.words[2] = line.words[1];
            ReadSlot(line);
        } else {
            line.Fail("unknown statement " + keyword);
        }
    }

    void ReadBone(RigLine& line) {
        Placement placement = TakePlacement(line);
        const Vec2 trail = TakeTrail(line);
        // Skeleton::Trail divides the stiffness by this, so the floor limits a spring to five
        // times the normal stiffness.
        const float softness = std::max(line.TakeNumber("soft", 1), 0.2f);
        const bool upright = line.TakeFlag("upright");
        // Bare coordinates replace x= and y=, and one without the other fails.
        if (line.words.size() > 3) {
            placement.position = {line.Number(line.Word(3)), line.Number(line.Word(4))};
        }
        // The parent is looked up before the bone is added, so it has the lower index.
        // Skeleton::Refresh depends on that order.
        for (const auto& target : RigNames::Targets(line.Word(1))) {
            if (_rig.FindBone(target.name) != Rig::NONE) {
                line.Fail("there is already a bone " + target.name);
            }
            _rig.bones.push_back({target.name,
                                  _names.BoneOf(line, OnSideOf(target, line.Word(2))),
                                  target.mirrored ? placement.Mirrored() : placement,
                                  {target.mirrored ? -trail.x : trail.x, trail.y},
                                  softness,
                                  upright});
        }
    }

    void ReadSlot(RigLine& line) {
        const glm::mat3 matrix = TakePlacement(line).Matrix();
        // Applied outside the slot's matrix, it reflects the whole placement, position included,
        // across the bone's own y axis.
        const glm::mat3 flip = Placement{.scale = {-1, 1}}.Matrix();
        const Color color = TakeColor(line);
        const bool additive = line.TakeFlag("additive");
        line.ExpectAtMost(4);
        // Without a picture word both sides of "arm~" show the picture "arm", and the right one
        // shows it flipped. With the word "sleeve~" they show sleeveL and sleeveR.
        const std::string ownName = Split(line.Word(1), "~").front();
        for (const auto& target : RigNames::Targets(line.Word(1))) {
            if (_rig.FindSlot(target.name) != Rig::NONE) {
                line.Fail("there is already a slot " + target.name);
            }
            const int picture =
                _names.PictureOf(line, line.words.size() > 3 ? OnSideOf(target, line.words[3]) : ownName);
            _rig.slots.push_back({target.name, _names.BoneOf(line, OnSideOf(target, line.Word(2))),
                                  target.mirrored ? flip * matrix : matrix, additive});
            // Has to grow in step with the slots: colour, alpha, picture index and draw order
            // shift for each. A NONE picture is kept as -1.
            _rig.setupPose.slots.insert(_rig.setupPose.slots.end(),
                                        {color.r, color.g, color.b, color.a, static_cast<float>(picture), 0});
        }
    }

    void ReadSkin(const RigLine& head, std::span<RigLine> body) {
        head.ExpectAtMost(2);
        if (_rig.FindSkin(head.Word(1))) {
            head.Fail("there is already a skin " + head.Word(1));
        }
        Skin skin{head.Word(1)};
        for (RigLine& line : body) {
            const Placement placement = TakePlacement(line);
            if (line.Word(0) == "bone") {
                for (const auto& [name, mirrored] : RigNames::Targets(line.Word(1))) {
                    // A shift refers to a bone that exists already, whereas a picture line may
                    // introduce a new picture.
                    skin.shifts.push_back({_names.BoneOf(line, name), mirrored ? placement.Mirrored() : placement});
                }
            } else {
                const Color color = TakeColor(line);
                skin.pictures.push_back({_names.PictureOf(line, line.Word(0)),
                                         {_names.SpriteOf(line.Word(1)), placement.Matrix(), color, line.origin}});
            }
            line.ExpectAtMost(2);
        }
        _rig.skins.push_back(std::move(skin));
    }

    // Replaces the fallback that PictureOf made from the picture's name. It runs last because the
    // skin may stand anywhere in the text.
    void SettleFallbacks() {
        if (const Skin* skin = _rig.FindSkin("default")) {
            for (const auto& [id, attachment] : skin->pictures) {
                _rig.pictures.at(id).fallback = attachment;
            }
        }
    }

    Rig& _rig;
    RigNames _names;
};

} // namespace

Rig ParseRig(const std::string& name, const RigFiles& files) {
    Rig rig;
    rig.name = name;
    RigParser(rig).Read(ReadRigLines(name + ".rig", files));
    return rig;
}

RigFiles RigFilesIn(const std::string& folder) {
    // The folder is captured by value, so the reader stays usable after the argument is gone. A
    // file that cannot be opened gives nullopt, an empty one an empty string.
    return [folder](const std::string& file) -> std::optional<std::string> {
        const std::ifstream stream(folder + "/" + file);
        if (!stream) {
            return std::nullopt;
        }
        return (std::ostringstream() << stream.rdbuf()).str();
    };
}

} // namespace engine
