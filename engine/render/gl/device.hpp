#pragma once

#include "engine/render/gl/program.hpp"
#include "engine/render/image.hpp"

#include <map>

namespace engine::gl {

/// Sends draw lists to the current OpenGL ES 3 context, which must outlive it.
class Device {
public:
    /// A software driver fills the pixels of what it was handed while the next triangles are sent, and each handing has
    /// a cost of its own: handed half a thousand, a thousand or two thousand triangles at a time, it drew a crowd of
    /// four thousand fastest with two thousand.
    static constexpr std::uint32_t INDICES_PER_HANDING = 3 * 2048;

    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// Choose what is drawn into, and clear it.
    void BeginScreen(int width, int height, Color background);
    void BeginTexture(const Texture& target, Color background);

    /// Copies the list's triangles to the card. From a vertex and an index on, it adds what the list gained since it
    /// was last sent to what the card already holds of it.
    void Upload(const DrawList& list, std::size_t fromVertex = 0, std::size_t fromIndex = 0);
    /// Draws batches of the list that was uploaded last. Only shrunk ones are read from mipmaps. A software driver is
    /// handed the first batch after `BeginScreen` or `BeginTexture`, most often the background and the most pixels, at
    /// once, and then every `INDICES_PER_HANDING`, so that it draws those while the next are being sent. A graphics
    /// chip's driver hands on work by itself, and some chips pay for each early handing.
    void Draw(std::span<const DrawList::Batch> batches, const Mat4& worldToClip);
    /// Waits for all drawing to end.
    void Finish();
    Image ReadScreen();

private:
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    // Bytes that the buffers hold room for.
    std::size_t _vertexRoom = 0;
    std::size_t _indexRoom = 0;
    /// Mesa's, which fills pixels only once it is handed them.
    bool _isSoftware = false;
    bool _isFirstBatch = false;
    /// Those drawn since the driver was last handed its work.
    std::uint32_t _unflushedIndices = 0;
    /// Stand in for a texture's own, which reads the mipmaps where it has them.
    unsigned _linearSampler = 0;
    unsigned _nearestSampler = 0;
    int _screenWidth = 0;
    int _screenHeight = 0;
    bool _drawsIntoTexture = false;
    std::map<Program::Features, Program> _programs;
};

} // namespace engine::gl
