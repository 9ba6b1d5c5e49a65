/*
 * Turns rig text held in memory into a Rig and tells where a bone stands. The file callback knows
 * two names, test.rig and extra.inc, and answers nullopt to others, so including another file
 * fails.
 */
#pragma once

#include "engine/skeleton/format/rig_parser.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace test {

/// A rig from text, which may `include extra`.
inline engine::Rig RigOf(const std::string& text, const std::string& extra = "") {
    return engine::ParseRig("test", [&](const std::string& file) -> std::optional<std::string> {
        if (file == "test.rig" || file == "extra.inc") {
            return file == "test.rig" ? text : extra;
        }
        return std::nullopt;
    });
}

inline engine::Vec2 PlaceOf(engine::Skeleton& skeleton, std::string_view bone) {
    // The third column of the matrix holds the translation.
    return skeleton.BoneMatrix(skeleton.GetRig().FindBone(bone))[2];
}

} // namespace test
