#pragma once

#include "engine/render/draw_list.hpp"

namespace engine::gl {

/// One variant of the batch shader. Each holds only what its batches need, which matters to a software rasteriser.
class Program {
public:
    struct Features {
        bool texture = false;
        bool glyphs = false;
        bool dark = false;
        bool mask = false;
        /// The picture is read from its mipmaps, which takes longer.
        bool mipmaps = false;

        static Features Of(const DrawList::Batch& batch);
        auto operator<=>(const Features&) const = default;
    };

    explicit Program(Features features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The picture is read from texture unit 0 and the mask from unit 1.
    void Use(const Mat4& worldToClip) const;

private:
    unsigned _name;
    int _worldToClip;
};

} // namespace engine::gl
