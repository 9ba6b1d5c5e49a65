#pragma once

#include "engine/render/gl/program.hpp"
#include "engine/render/image.hpp"

#include <map>

namespace engine::gl {

/// Sends draw lists to the current OpenGL ES 3 context, which must outlive it.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// Choose what is drawn into, and clear it.
    void BeginScreen(int width, int height, Color background);
    void BeginTexture(const Texture& target, Color background);

    /// Copies the list's triangles to the card.
    void Upload(const DrawList& list);
    /// Draws batches of the list that was uploaded last. Only shrunk ones are read from mipmaps.
    void Draw(std::span<const DrawList::Batch> batches, const Mat4& worldToClip);
    /// Waits for all drawing to end.
    void Finish();
    Image ReadScreen();

private:
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    /// Stand in for a texture's own, which reads the mipmaps where it has them.
    unsigned _linearSampler = 0;
    unsigned _nearestSampler = 0;
    int _screenWidth = 0;
    int _screenHeight = 0;
    bool _drawsIntoTexture = false;
    std::map<Program::Features, Program> _programs;
};

} // namespace engine::gl
