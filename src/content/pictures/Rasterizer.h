#pragma once
// A small software rasteriser for pictures drawn at start-up: depth-tested triangles with
// colours interpolated across them, soft discs blended on top, and a box-filtered copy into a
// texture (draw at twice the size for smooth edges). Pixel rows run from the bottom up, as
// in host::Texture; a larger depth is nearer the viewer.

#include <vector>

#include "host/Math.h"
#include "host/Texture.h"

namespace content {

class Rasterizer {
public:
    struct Vertex {
        host::Vec3 position;  // x, y in pixels, z depth (larger is nearer)
        host::Vec3 color;
    };

    Rasterizer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills with a vertical gradient and clears the depth.
    void Clear(const host::Vec3& bottom, const host::Vec3& top);
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    // A round spot at `depth`, blended by `alpha` and fading at its rim; hidden where
    // something nearer was drawn.
    void DrawDisc(const host::Vec2& center, float radius, float depth, const host::Vec3& color,
                  float alpha);

    // Copies this picture, shrunk by `factor` in each direction (each output pixel the mean
    // of factor x factor pixels), into an RGBA texture of the matching size.
    void Downsample(int factor, host::Texture& out) const;

private:
    int width_;
    int height_;
    std::vector<host::Vec3> color_;
    std::vector<float> depth_;
};

}  // namespace content
