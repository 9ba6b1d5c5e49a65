/*
 * Streams draw lists into one vertex and one index buffer and draws their batches, each with the
 * program that its features call for. Control runs from `BeginScreen` or `BeginTexture`, which
 * bind and clear a framebuffer, to `Upload` and then `Draw`, a pair that may repeat while a list
 * grows. `Draw` relies on the vertex array that `Upload` leaves bound and on the blending set in
 * the constructor, which takes colours already multiplied by their alpha.
 */
#include "engine/render/gl/device.hpp"

#include "engine/render/gl/texture_object.hpp"
#include "engine/render/texture.hpp"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace engine::gl {
namespace {

using PackedVertex = DrawList::PackedVertex;

struct Attribute {
    GLint count;
    GLenum type;
    std::size_t offset;
};

/// In the order of the shader's locations.
constexpr std::array<Attribute, 5> ATTRIBUTES{{{3, GL_FLOAT, offsetof(PackedVertex, position)},
                                               {2, GL_FLOAT, offsetof(PackedVertex, uv)},
                                               {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, light)},
                                               {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, dark)},
                                               {2, GL_UNSIGNED_SHORT, offsetof(PackedVertex, maskUv)}}};

// With a buffer bound, OpenGL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void Begin(GLuint framebuffer, int width, int height, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // Multiplied by alpha to match the blend function: red at alpha 0.5 clears to (0.5, 0, 0,
    // 0.5).
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Keeps the buffer's storage while the data fits, so that the data from `from` on can be added to what it holds.
template <class T>
void Send(GLenum target, std::size_t& room, std::span<const T> data, std::size_t from) {
    const std::span<const std::byte> bytes = std::as_bytes(data);
    std::size_t fromByte = from * sizeof(T);
    // New storage starts empty, so everything is sent again from byte 0. With room for 1000 bytes,
    // a list grown from 900 to 1200 gets 2000, and all 1200 are sent; doubling keeps such repeats
    // rare.
    if (fromByte == 0 || bytes.size() > room) {
        // New storage: the driver may still be reading the old.
        room = std::max(bytes.size(), fromByte == 0 ? room : room * 2);
        glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
        fromByte = 0;
    }
    glBufferSubData(target, static_cast<GLintptr>(fromByte), static_cast<GLsizeiptr>(bytes.size() - fromByte),
                    bytes.data() + fromByte);
}

void BindTo(GLenum unit, const Texture* texture) {
    if (texture) {
        glActiveTexture(unit);
        TextureObject::Bind(*texture);
    }
}

} // namespace

Device::Device() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // The vertex array records the index buffer bound while it is bound itself, and each
    // attribute's vertex buffer at `glVertexAttribPointer`, so it must be bound first.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    for (GLuint location = 0; location < ATTRIBUTES.size(); ++location) {
        const Attribute& attribute = ATTRIBUTES[location];
        glEnableVertexAttribArray(location);
        // Integer attributes are normalised: a byte of 255 and a short of 65535 both reach the
        // shader as 1.
        glVertexAttribPointer(location, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(PackedVertex), BufferOffset(attribute.offset));
    }
    for (const auto& [sampler, filter] : {std::pair{&_linearSampler, GL_LINEAR}, {&_nearestSampler, GL_NEAREST}}) {
        glGenSamplers(1, sampler);
        glSamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _isSoftware = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Device::~Device() {
    // Needs the context still current, as do the programs, which are deleted with `_programs`
    // after this body.
    TextureObject::ReleaseAll();
    glDeleteSamplers(1, &_nearestSampler);
    glDeleteSamplers(1, &_linearSampler);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Device::BeginScreen(int width, int height, Color background) {
    _screenWidth = width;
    _screenHeight = height;
    _drawsIntoTexture = false;
    _isFirstBatch = true;
    // The screen is cleared opaque whatever the background's alpha, so its colour is not darkened
    // by it.
    Begin(0, width, height, {background.r, background.g, background.b, 1});
}

void Device::BeginTexture(const Texture& target, Color background) {
    _drawsIntoTexture = true;
    _isFirstBatch = true;
    Begin(TextureObject::Bind(target).Framebuffer(), target.Width(), target.Height(), background);
}

void Device::Upload(const DrawList& list, std::size_t fromVertex, std::size_t fromIndex) {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    Send(GL_ARRAY_BUFFER, _vertexRoom, list.Vertices(), fromVertex);
    Send(GL_ELEMENT_ARRAY_BUFFER, _indexRoom, list.Indices(), fromIndex);
}

void Device::Draw(std::span<const DrawList::Batch> batches, const Mat4& worldToClip) {
    // A texture's first row is its top, a framebuffer's its bottom.
    const Mat4 toClip = _drawsIntoTexture ? glm::scale(Mat4(1), {1, -1, 1}) * worldToClip : worldToClip;
    std::optional<Program::Features> inUse;
    unsigned sampler = 0;
    for (const DrawList::Batch& batch : batches) {
        if (const auto features = Program::Features::Of(batch); features != inUse) {
            // A variant is compiled when its features first turn up. The matrix belongs to the
            // program, so it is set again at each switch.
            _programs.try_emplace(features, features).first->second.Use(toClip);
            inUse = features;
        }
        // Sampler 0 means none, which leaves the texture's own filters in force.
        const unsigned wanted = batch.sampling == Sampling::Mipmaps   ? 0
                                : batch.sampling == Sampling::Nearest ? _nearestSampler
                                                                      : _linearSampler;
        if (wanted != sampler) {
            sampler = wanted;
            glBindSampler(0, sampler);
        }
        BindTo(GL_TEXTURE1, batch.mask);
        BindTo(GL_TEXTURE0, batch.texture);
        for (std::uint32_t first = batch.firstIndex, end = first + batch.indexCount; first < end;) {
            // Splits a batch where the handing fills up: with 6000 indices waiting, a batch of 300
            // is drawn as 144, a flush, then 156. The count never reaches 0, since a full handing
            // resets `_unflushedIndices`, which otherwise carries over to the next `Draw`.
            const std::uint32_t count =
                _isSoftware ? std::min(end - first, INDICES_PER_HANDING - _unflushedIndices) : end - first;
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           BufferOffset(first * sizeof(std::uint32_t)));
            first += count;
            if (_isSoftware) {
                _unflushedIndices += count;
                if (std::exchange(_isFirstBatch, false) || _unflushedIndices == INDICES_PER_HANDING) {
                    glFlush();
                    _unflushedIndices = 0;
                }
            }
        }
    }
    // The next call starts out assuming that no sampler is bound; one left here would override the
    // filters of a texture read from its mipmaps.
    glBindSampler(0, 0);
}

void Device::Finish() {
    glFinish();
}

// Reads whatever framebuffer is bound, at the size of the last `BeginScreen`, so the screen must
// still be the one drawn into. Rows arrive bottom first and are swapped in pairs; of five rows,
// the middle one stays.
Image Device::ReadScreen() {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{_screenWidth} * 4;
    Image image{_screenWidth, _screenHeight, {}};
    image.pixels.resize(static_cast<std::size_t>(rowBytes * _screenHeight));
    glReadPixels(0, 0, _screenWidth, _screenHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * rowBytes; };
    for (int y = 0; y < _screenHeight / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(_screenHeight - 1 - y));
    }
    return image;
}

} // namespace engine::gl
