/*
 * Loads each file under the effects folder, however deep, and checks that the sprites its layers
 * name exist.
 */
#include "engine/core/paths.hpp"
#include "engine/particles/particle_effect.hpp"
#include "engine/render/sprite.hpp"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

TEST(Effects, AllLoadAndNameBakedSprites) {
    const std::filesystem::path folder = engine::paths::Content("effects");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // Effects are named by their path within the folder, with forward slashes and without the
        // extension: `a/b.x` becomes `a/b`.
        const std::string name = entry.path().lexically_relative(folder).replace_extension().generic_string();
        for (const engine::ParticleLayer& layer : engine::ParticleEffect::Load(name).layers) {
            for (const std::string& sprite : layer.sprites) {
                EXPECT_TRUE(engine::Sprite::Exists(sprite)) << name << " uses " << sprite;
            }
        }
    }
}

} // namespace
