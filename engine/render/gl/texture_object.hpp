#pragma once

namespace engine {
class Texture;
}

namespace engine::gl {

/// A texture's copy in the graphics context.
class TextureObject {
public:
    /// The texture's copy, made or brought up to date, and bound to the active texture unit.
    static TextureObject& Bind(const Texture& texture);
    /// Frees every copy, before the context goes. Textures make new ones when they are next drawn.
    static void ReleaseAll();

    explicit TextureObject(const Texture& texture);
    TextureObject(const TextureObject&) = delete;
    TextureObject& operator=(const TextureObject&) = delete;
    ~TextureObject();

    /// A framebuffer that draws into the texture.
    unsigned Framebuffer();

private:
    void UploadWhole();
    void UploadNewGuests();
    void UploadStaleRows();

    const Texture& _texture;
    unsigned _name = 0;
    unsigned _framebuffer = 0;
};

} // namespace engine::gl
