/*
 * Builds one GLSL program for a set of effects and hands it its uniforms. The constructor puts
 * `#define` switches before the two sources, so that the fragment shader leaves out unused
 * effects, then links the program and looks up its uniforms. `setTone` and `setMask` act on the
 * program in use, so `use` comes first.
 */
#include "host/render/shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace host {
namespace {

constexpr const char* vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform vec2 contentSize;
uniform mat3x2 toMask;
out vec2 uv;
out vec2 maskUv;
out vec4 color;

void main()
{
    gl_Position = vec4(position / contentSize * vec2(2, -2) + vec2(-1, 1), 0, 1);
    uv = cornerUv;
    maskUv = toMask * vec3(position, 1);
    color = cornerColor;
})";

// Colours are multiplied by alpha here, so the brightness is scaled by alpha and the sum is held
// to it: 0.2 at alpha 0.5 with a brightness of 1 gives 0.7, which is cut to 0.5.
constexpr const char* fragmentSource = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec2 tone;
uniform vec4 maskEdges;
in vec2 uv;
in vec2 maskUv;
in vec4 color;
out vec4 result;

void main()
{
    vec4 texel = vec4(1);
#if TEXTURED
    texel = texture(picture, uv);
#endif
#if TONED
    vec3 greyed = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), tone.x);
    texel.rgb = clamp(greyed + tone.y * texel.a, 0.0, texel.a);
#endif
#if MASKED
    texel *= texture(mask, clamp(maskUv, maskEdges.xy, maskEdges.zw)).r;
#endif
    result = texel * color;
})";

// A source that fails to compile shows only when the program is linked. The deleted shader lives
// on for as long as it is attached.
void attach(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Shader::Shader(Variant variant) : program_(glCreateProgram())
{
    // `#version` has to come first. The last line needs no line break of its own, as both sources
    // begin with one.
    const std::string head =
        fmt::format("#version 300 es\n#define TEXTURED {:d}\n#define TONED {:d}\n#define MASKED {:d}", variant.textured,
                    variant.toned, variant.masked);
    attach(program_, GL_VERTEX_SHADER, head + vertexSource);
    attach(program_, GL_FRAGMENT_SHADER, head + fragmentSource);
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("the graphics driver refuses the game's shader: {}", log));
    }
    // A uniform that the linked variant doesn't use gets -1, which OpenGL ignores when it is set.
    contentSize_ = glGetUniformLocation(program_, "contentSize");
    tone_ = glGetUniformLocation(program_, "tone");
    toMask_ = glGetUniformLocation(program_, "toMask");
    maskEdges_ = glGetUniformLocation(program_, "maskEdges");
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "mask"), 1);
}

Shader::~Shader()
{
    glDeleteProgram(program_);
}

void Shader::use(stage::Vec contentSize) const
{
    glUseProgram(program_);
    glUniform2f(contentSize_, contentSize.x, contentSize.y);
}

void Shader::setTone(float grey, float brightness) const
{
    glUniform2f(tone_, grey, brightness);
}

void Shader::setMask(const stage::Transform& toPage, const stage::Box& edges) const
{
    // Column after column: the axes 1, 0 and 0, 1 with the origin 5, 7 give 1, 0, 0, 1, 5, 7,
    // which takes the point 2, 3 to 7, 10.
    float columns[6], *next = columns;
    for (const stage::Vec column : {toPage.xAxis, toPage.yAxis, toPage.origin}) {
        *next++ = static_cast<float>(column.x);
        *next++ = static_cast<float>(column.y);
    }
    glUniformMatrix3x2fv(toMask_, 1, GL_FALSE, columns);
    glUniform4f(maskEdges_, edges.left, edges.top, edges.right, edges.bottom);
}

} // namespace host
