/// Turns a draw list into few draw calls over few pixels.
#pragma once

#include "host/render/picture_cache.h"

namespace host {

struct Vertex {
    float x, y, u, v;
    stage::VertexColor color;
};

/// All that must be the same for quads to be drawn in one call.
struct Material {
    /// 0 for plain colour.
    unsigned page = 0;
    bool blended = true;
    float grey = 0, brightness = 0;
    /// An index into `DrawList::masks`, or -1.
    int mask = -1;

    bool operator==(const Material&) const = default;
};

struct Batch {
    Material material;
    /// Around all its quads, in content units.
    stage::Box box;
    std::size_t quads = 0;
};

class Batcher {
public:
    /// The cache must have been prepared for the list.
    void build(const stage::DrawList& list, const PictureCache& pictures);

    const std::vector<Batch>& batches() const { return batches_; }
    /// Six for each quad, batch after batch.
    const std::vector<Vertex>& vertices() const { return vertices_; }

private:
    struct Piece {
        std::array<Vertex, 4> corners;
        std::size_t batch;
    };

    void add(const stage::Quad& quad, const Patch* patch, const stage::Box& screen);
    std::size_t batchFor(const Material& material, const stage::Box& box);
    void writeVertices();

    std::vector<Piece> pieces_;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    /// The shared page used last, on which plain colour is most likely to join a batch.
    unsigned sharedPage_ = 0;
};

} // namespace host
