#include "host/render/renderer.h"

#include "stage/stage.h"

#include <GLES3/gl3.h>
#include <malloc.h>

namespace host {

using namespace stage;

Box fitted(Vec content, Vec surface)
{
    const double scale = std::min(surface.x / content.x, surface.y / content.y);
    const double width = std::round(content.x * scale), height = std::round(content.y * scale);
    const double left = std::floor((surface.x - width) / 2), top = std::floor((surface.y - height) / 2);
    return {left, top, left + width, top + height};
}

Renderer::Renderer()
{
#ifdef M_MMAP_THRESHOLD
    // Otherwise every thread that has decoded a picture keeps the memory for good.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &buffer_);
}

FrameStats Renderer::draw(Stage& stage, Vec surface)
{
    const auto began = std::chrono::steady_clock::now();
    const Box view = fitted(stage.size(), surface);
    list_.pixelsPerUnit = view.height() / stage.size().y;
    stage.draw(list_);
    const Millis loadTime = pictures_.prepare(list_);
    batcher_.build(list_, pictures_);
    const Millis ownTime = std::chrono::steady_clock::now() - began - loadTime;

    glViewport(view.left, surface.y - view.bottom, view.width(), view.height());
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<Vertex>& vertices = batcher_.vertices();
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    std::size_t drawn = 0;
    for (const Batch& batch : batcher_.batches()) {
        apply(batch.material);
        glDrawArrays(GL_TRIANGLES, 6 * drawn, 6 * batch.quads);
        drawn += batch.quads;
    }
    return {batcher_.batches().size(), drawn, ownTime, loadTime, pictures_.bytes()};
}

void Renderer::apply(const Material& material)
{
    const Shader::Variant variant{material.page != 0, material.grey != 0 || material.brightness != 0,
                                  material.mask >= 0};
    const Shader& shader = shaders_.try_emplace(variant, variant).first->second;
    shader.use(list_.contentSize);
    if (variant.toned)
        shader.setTone(material.grey, material.brightness);
    if (variant.masked) {
        const MaskUse& mask = list_.masks[material.mask];
        const Patch& patch = *pictures_.patchFor(mask);
        shader.setMask(patch.toPage() * mask.toUv, patch.slot.uv);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, patch.slot.page->id());
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, material.page);
    (material.blended ? glEnable : glDisable)(GL_BLEND);
}

} // namespace host
