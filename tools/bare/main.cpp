/// What the benchmark holds the game against: a window that shows three full-screen pictures, one opaque and two
/// blended, and 150 blended sprites. It draws its first frame before it reads a picture, as a game should.
///
///     bare launch     prints the moment its first frame is shown, and ends
///     bare frames N   prints the median time of N frames, drawn to their end
///     bare memory     draws for a while and prints its peak resident size in MB
#include <GLES3/gl3.h>
#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The vertex shader holds half of these, 360 and 640, as plain numbers, so the two must change
// together.
constexpr int width = 720, height = 1280;
constexpr int spriteCount = 150, spriteSide = 72;

// Milliseconds since the steady clock's own epoch, not since the program began. The launch figure
// is therefore a moment, to be compared with an earlier reading of the same clock.
double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The attribute pointers in Bare's constructor depend on this order: position at float 0, uv at 2,
// alpha at 4.
struct Vertex {
    float x, y, u, v, alpha;
};

// A texture of 0 means not loaded yet, which draw() tests for the sprite.
struct Picture {
    GLuint texture = 0;
};

// Takes positions in pixels with y pointing down: (0, 0) becomes (-1, 1) and (720, 1280) becomes
// (1, -1).
const char* const vertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in float alpha;
out vec2 vUv;
out float vAlpha;
void main() {
    vUv = uv;
    vAlpha = alpha;
    gl_Position = vec4(position.x / 360.0 - 1.0, 1.0 - position.y / 640.0, 0.0, 1.0);
})";

// The result is premultiplied by alpha, as the blend function set in Bare expects. A texel of red
// 1 and alpha 0.5 at a vertex alpha of 0.9 gives 0.45 for both.
const char* const fragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
uniform vec4 tint;
in vec2 vUv;
in float vAlpha;
out vec4 colour;
void main() {
    vec4 texel = texture(picture, vUv) * tint;
    colour = vec4(texel.rgb * texel.a, texel.a) * vAlpha;
})";

GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Expects side * pictureHeight * 4 bytes, where side is the width.
GLuint makeTexture(int side, const std::vector<unsigned char>& pixels, int pictureHeight)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, pictureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter wants mipmaps, and only level 0 is uploaded. Without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Picture load(const std::filesystem::path& file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error("cannot read " + file.string());
    // The format has to be set between the two reads: PNG_IMAGE_SIZE counts with it, and the
    // second read converts to it. Four bytes a pixel make 20736 for a picture of 72 by 72.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot decode " + file.string());
    return {makeTexture(static_cast<int>(image.width), pixels, static_cast<int>(image.height))};
}

// Two triangles of six vertices in all, without an index buffer. The offsets in draw() count on
// six.
void addQuad(std::vector<Vertex>& vertices, float left, float top, float side, float tall, float alpha)
{
    const Vertex a{left, top, 0, 0, alpha}, b{left + side, top, 1, 0, alpha}, c{left + side, top + tall, 1, 1, alpha},
        d{left, top + tall, 0, 1, alpha};
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

// The constructor leaves the program, the vertex buffer and its attributes bound, and draw()
// relies on that. Code that binds others must restore them.
class Bare {
public:
    Bare()
    {
        // Without a display the offscreen driver stands in. The hint has effect only if it is set
        // before SDL_Init.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(SDL_GetError());
        // These attributes apply to windows and contexts made afterwards, so they precede both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window_ =
            SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
        if (!window_ || !SDL_GL_CreateContext(window_))
            throw std::runtime_error(SDL_GetError());
        // Swapping does not wait for the display, so the refresh rate does not hold the loop back.
        SDL_GL_SetSwapInterval(0);

        const GLuint program = glCreateProgram();
        glAttachShader(program, compile(GL_VERTEX_SHADER, vertexShader));
        glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader));
        glLinkProgram(program);
        glUseProgram(program);
        tint_ = glGetUniformLocation(program, "tint");

        // One white texel multiplied by the tint gives a plain colour, so the same shader serves
        // before any picture is loaded.
        const std::vector<unsigned char> white(4, 255);
        white_ = makeTexture(1, white, 1);
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(float)));
        glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(4 * sizeof(float)));
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        std::vector<Vertex> vertices;
        // The order is fixed: vertices 0 to 17 are the three layers, and the sprites follow from
        // 18.
        for (const float alpha : {1.0f, 0.5f, 0.5f})
            addQuad(vertices, 0, 0, width, height, alpha);
        // Ten columns by fifteen rows in whole numbers. Sprite 37 is in column 7 and row 3, at 7 *
        // 720 / 10 = 504 and 3 * 1280 / 15 = 256.
        for (int i = 0; i < spriteCount; ++i)
            addQuad(vertices, static_cast<float>(i % 10 * width / 10), static_cast<float>(i / 10 * height / 15),
                    spriteSide, spriteSide, 0.9f);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STATIC_DRAW);
    }

    /// Until then the layers show as plain colours.
    void loadPictures(const std::filesystem::path& resources)
    {
        // The order is that of the layers: the first lies at the bottom and is drawn without
        // blending.
        for (const char* name : {"city", "dwarves", "elves"})
            layers_.push_back(load(resources / "image/comix" / (std::string(name) + ".png")));
        sprite_ = load(resources / "image/interface/match3_elements/sun.png");
    }

    // Works before and after loadPictures(): a layer or sprite without a picture takes the white
    // texel instead, at the same number of draw calls.
    void draw()
    {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const float plain[][4] = {{0.3f, 0.5f, 0.8f, 1}, {0.8f, 0.6f, 0.3f, 1}, {0.4f, 0.7f, 0.4f, 1}};
        for (int layer = 0; layer < 3; ++layer) {
            const bool loaded = layer < static_cast<int>(layers_.size());
            glBindTexture(GL_TEXTURE_2D, loaded ? layers_[layer].texture : white_);
            glUniform4fv(tint_, 1, loaded ? white : plain[layer]);
            (layer == 0 ? glDisable : glEnable)(GL_BLEND);
            glDrawArrays(GL_TRIANGLES, 6 * layer, 6);
        }
        glBindTexture(GL_TEXTURE_2D, sprite_.texture ? sprite_.texture : white_);
        glUniform4fv(tint_, 1, white);
        glEnable(GL_BLEND);
        // All sprites share a texture, so one call draws the 900 vertices.
        glDrawArrays(GL_TRIANGLES, 18, 6 * spriteCount);
    }

    void show() { SDL_GL_SwapWindow(window_); }

private:
    static constexpr float white[4] = {1, 1, 1, 1};

    SDL_Window* window_ = nullptr;
    GLint tint_ = -1;
    GLuint white_ = 0;
    std::vector<Picture> layers_;
    Picture sprite_;
};

std::filesystem::path findResources()
{
    // Goes up two folders from the program itself, so /opt/x/bin/bare looks below /opt/x, whatever
    // the working directory.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const auto& folder : {prefix / "share/skarvel/resources", prefix / "resources"})
        if (exists(folder / "image/comix/city.png"))
            return folder;
    throw std::runtime_error("the game's resources are missing from " + prefix.string());
}

// VmHWM is the kernel's record of the highest resident size, in kB. If the entry is absent the
// result is 0.
double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kilobytes;
    return kilobytes / 1024;
}

int run(const std::string& mode, int frames)
{
    Bare bare;
    bare.draw();
    bare.show();
    // Launch ends before the resources are looked for, so it runs without them.
    if (mode == "launch") {
        std::printf("figure %.3f\n", now());
        return 0;
    }
    bare.loadPictures(findResources());
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const double began = now();
        bare.draw();
        // GL calls may return before the work is done. Waiting here puts the drawing into the
        // measured time, while the swap stays outside it.
        glFinish();
        times.push_back(now() - began);
        bare.show();
    }
    std::ranges::sort(times);
    // The middle index needs at least one frame, which main() ensures. Of 60 sorted times it takes
    // number 30, counted from 0.
    std::printf("figure %.3f\n", mode == "memory" ? peakMegabytes() : times[times.size() / 2]);
    return 0;
}

} // namespace

int main(int argc, char** argv)
try {
    const std::string mode = argc > 1 ? argv[1] : "";
    // Text that is not a number becomes 0, which the range check below turns down.
    const int frames = argc > 2 ? std::atoi(argv[2]) : 60;
    if ((mode != "launch" && mode != "frames" && mode != "memory") || frames < 1 || frames > 100'000) {
        std::fprintf(stderr, "usage: bare launch | bare frames N | bare memory\n");
        return 2;
    }
    return run(mode, frames);
} catch (const std::exception& error) {
    // The try block spans the whole function, so failures of SDL and of the picture files end here
    // with status 1; wrong usage gives 2.
    std::fprintf(stderr, "bare: %s\n", error.what());
    return 1;
}
