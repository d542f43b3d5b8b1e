#pragma once
// Paints interface pictures in code: shapes given as signed distances (pixels, negative
// inside) are laid one over another with a soft one-pixel edge, so curves and slants come
// out smooth at any size. Coordinates are pixels from the bottom-left corner, y up, the way
// textures are stored.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Math.h"

namespace host {
class Texture;
}

class PixelPainter {
public:
    using Distance = std::function<float(host::Vec2)>;
    using Shade = std::function<host::Vec4(host::Vec2)>;

    PixelPainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    host::Vec2 centre() const { return {width_ * 0.5f, height_ * 0.5f}; }

    // Lays `colour` over the picture wherever the distance is below zero.
    void Fill(const Distance& distance, const host::Vec4& colour);
    // The same with a colour that varies over the picture (gradients, glows).
    void Fill(const Distance& distance, const Shade& shade);

    std::shared_ptr<host::Texture> ToTexture(std::string name) const;

    // Signed distances of the shapes the pictures are made of.
    static float Circle(host::Vec2 p, host::Vec2 centre, float radius);
    static float Box(host::Vec2 p, host::Vec2 centre, host::Vec2 halfSize, float cornerRadius);
    static float Segment(host::Vec2 p, host::Vec2 a, host::Vec2 b, float halfWidth);
    // Any simple polygon, corners in either winding.
    static float Polygon(host::Vec2 p, const std::vector<host::Vec2>& corners);
    // A ring between two radii.
    static float Ring(host::Vec2 p, host::Vec2 centre, float radius, float halfWidth);
    // The corners of a five-pointed star pointing up.
    static std::vector<host::Vec2> Star(host::Vec2 centre, float outer, float inner);

private:
    int width_;
    int height_;
    std::vector<host::Vec4> pixels_;  // straight alpha
};
