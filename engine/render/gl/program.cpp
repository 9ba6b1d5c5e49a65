/*
 * Builds the shader variant for a set of batch features by putting a header of defines before two
 * shared source texts, whose `#if` lines then keep only the needed steps. `Of` derives the
 * features from a batch, the constructor compiles and links, and `Use` selects the program and
 * sets its matrix.
 */
#include "engine/render/gl/program.hpp"

#include "engine/core/log.hpp"
#include "engine/render/shrink.hpp"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine::gl {
namespace {

// The locations must match the order of `ATTRIBUTES` in the device.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aLight;
layout(location = 3) in vec3 aDark;
layout(location = 4) in vec2 aMaskUv;
uniform mat4 uWorldToClip;
out vec2 vUv;
out vec4 vLight;
out vec3 vDark;
out vec2 vMaskUv;

void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    vUv = aUv;
    vLight = aLight;
    vDark = aDark;
    vMaskUv = aMaskUv;
}
)";

// For glyphs, `vDark` holds no colour: x is the field value at the edge and y widens the ramp.
// With an edge at 0.5 and a ramp of 0.1, a field of 0.53 covers 0.8. The 0.001 prevents a division
// by zero where the field is flat. With DARK, an opaque black texel takes all of `vDark` and a
// white one none.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform sampler2D uPicture;
uniform sampler2D uMask;
in vec2 vUv;
in vec4 vLight;
in vec3 vDark;
in vec2 vMaskUv;
out vec4 color;

void main() {
#if GLYPHS
    float field = texture(uPicture, vUv).r;
    float ramp = max(length(vec2(dFdx(field), dFdy(field))), 0.001) + vDark.y;
    vec4 texel = vec4(clamp((field - vDark.x) / ramp + 0.5, 0.0, 1.0));
#elif MIPMAPS
    vec4 texel = texture(uPicture, vUv, MIPMAP_BIAS);
#elif TEXTURE
    vec4 texel = texture(uPicture, vUv);
#else
    vec4 texel = vec4(1.0);
#endif
    color = texel * vLight;
#if DARK
    color.rgb += (texel.a - texel.rgb) * vDark;
#endif
#if MASK
    color *= texture(uMask, vMaskUv, MIPMAP_BIAS).a;
#endif
}
)";

// The program keeps an attached shader alive, so `glDeleteShader` only marks it to go with the
// program. A shader that failed to compile makes the link fail too.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Program::Features Program::Features::Of(const DrawList::Batch& batch) {
    return {batch.texture != nullptr, batch.isGlyphs, batch.usesDark, batch.mask != nullptr,
            batch.sampling == Sampling::Mipmaps};
}

Program::Program(Features features) : _name(glCreateProgram()) {
    // `#version` has to open the source. The constant states its own precision because it precedes
    // the fragment shader's `precision` line.
    const std::string header =
        fmt::format("#version 300 es\n"
                    "#define TEXTURE {:d}\n#define GLYPHS {:d}\n#define DARK {:d}\n"
                    "#define MASK {:d}\n#define MIPMAPS {:d}\n"
                    "const highp float MIPMAP_BIAS = {:.3f};\n",
                    features.texture, features.glyphs, features.dark, features.mask, features.mipmaps, MIPMAP_BIAS);
    Attach(_name, GL_VERTEX_SHADER, header + VERTEX_SHADER);
    Attach(_name, GL_FRAGMENT_SHADER, header + FRAGMENT_SHADER);
    glLinkProgram(_name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(_name, reason.size(), nullptr, reason.data());
        Log::Error("Cannot build the sprite shader: {}", reason.data());
    }
    _worldToClip = glGetUniformLocation(_name, "uWorldToClip");
    glUseProgram(_name);
    // `uPicture` keeps the default, unit 0. In variants without a mask the location is -1, which
    // OpenGL ignores.
    glUniform1i(glGetUniformLocation(_name, "uMask"), 1);
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Use(const Mat4& worldToClip) const {
    glUseProgram(_name);
    glUniformMatrix4fv(_worldToClip, 1, GL_FALSE, &worldToClip[0][0]);
}

} // namespace engine::gl
