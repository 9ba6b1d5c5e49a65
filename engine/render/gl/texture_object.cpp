/*
 * Keeps a copy of each drawn texture in the graphics context and sends it what changed. `Bind`
 * makes the copy on first use or sends the stale rows, then adds guests not yet sent. The upload
 * methods act on the texture bound to the active unit, so binding comes first. `Uploaded` lists
 * the textures that have a copy, so that all can be freed together.
 */
#include "engine/render/gl/texture_object.hpp"

#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// Smaller levels would mix neighbouring sprites of an atlas.
constexpr int MAX_MIPMAP_LEVEL = 2;

std::vector<const Texture*>& Uploaded() {
    // Never freed: textures may be destroyed after this file's statics at exit.
    static auto* uploaded = new std::vector<const Texture*>;
    return *uploaded;
}

GLenum LayoutOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::Rgba: return GL_RGBA;
    case PixelFormat::Rgb565: return GL_RGB;
    case PixelFormat::Distance: break;
    }
    return GL_RED;
}

GLenum InternalFormatOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::Rgba: return GL_RGBA8;
    case PixelFormat::Rgb565: return GL_RGB565;
    case PixelFormat::Distance: break;
    }
    return GL_R8;
}

GLenum ComponentTypeOf(PixelFormat format) {
    return format == PixelFormat::Rgb565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE;
}

} // namespace

TextureObject& TextureObject::Bind(const Texture& texture) {
    if (!texture._object) {
        texture._object = std::make_unique<TextureObject>(texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture._object->_name);
        texture._object->UploadStaleRows();
    }
    texture._object->UploadNewGuests();
    // Cleared on both paths, since a new copy was just sent whole.
    texture._staleTop = texture._staleBottom = 0;
    return *texture._object;
}

void TextureObject::ReleaseAll() {
    while (!Uploaded().empty()) {
        // The destructor takes the texture off the list, which is what ends this loop.
        Uploaded().back()->_object.reset();
    }
}

TextureObject::TextureObject(const Texture& texture) : _texture(texture) {
    Uploaded().push_back(&texture);
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture._hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Without mipmaps, level 0 alone has to exist for the texture to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture._hasMipmaps ? MAX_MIPMAP_LEVEL : 0);
    UploadWhole();
}

TextureObject::~TextureObject() {
    std::erase(Uploaded(), &_texture);
    // Name 0 is ignored, so a framebuffer that was never asked for needs no check.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_name);
}

unsigned TextureObject::Framebuffer() {
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
    }
    return _framebuffer;
}

void TextureObject::UploadWhole() {
    // Rows are tightly packed: five one-byte pixels take 5 bytes, where the default alignment of 4
    // would step by 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (_texture._pixels.empty()) {
        glTexStorage2D(GL_TEXTURE_2D, MAX_MIPMAP_LEVEL + 1, GL_RGBA8, _texture._width, _texture._height);
        // The new storage holds no guests yet, so all of them are sent again, as after
        // `ReleaseAll`.
        _texture._sentGuests = 0;
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(InternalFormatOf(_texture._format)), _texture._width,
                 _texture._height, 0, LayoutOf(_texture._format), ComponentTypeOf(_texture._format),
                 _texture._pixels.data());
    if (_texture._hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void TextureObject::UploadNewGuests() {
    // Relies on guests being added at the end only. Each level is halved from the guest's own
    // image, so no neighbour mixes in. A guest at x 64 lands at 64, 32 and 16.
    for (const Texture* guest : std::span(_texture._guests).subspan(_texture._sentGuests)) {
        Image image = guest->ReadBaked();
        for (int level = 0; level <= MAX_MIPMAP_LEVEL; ++level) {
            if (level > 0) {
                image = image.Halved();
            }
            glTexSubImage2D(GL_TEXTURE_2D, level, guest->PageX() >> level, guest->PageY() >> level, image.width,
                            image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        }
    }
    _texture._sentGuests = _texture._guests.size();
}

void TextureObject::UploadStaleRows() {
    // The bottom row is exclusive: 10 to 14 sends four rows, and equal values send nothing.
    const int rows = _texture._staleBottom - _texture._staleTop;
    if (rows <= 0) {
        return;
    }
    const std::ptrdiff_t offset = std::ptrdiff_t{_texture._staleTop} * _texture._width * _texture.BytesPerPixel();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _texture._staleTop, _texture._width, rows, LayoutOf(_texture._format),
                    ComponentTypeOf(_texture._format), _texture._pixels.data() + offset);
    if (_texture._hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace engine::gl
