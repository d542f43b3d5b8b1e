#pragma once
// Draws the goal pictures: the customer's face seen from the front with the pieces that the
// finished task leaves standing. Long pieces are drawn at their full length and dark; short
// (trimmed) ones as short, lighter stubble, so the two read apart even in a small picture.
// The bare face is drawn once, at once or a share at a time, and each picture starts from a
// copy of it.

#include <memory>
#include <vector>

#include "content/pictures/Rasterizer.h"
#include "host/Math.h"
#include "host/Mesh.h"
#include "host/Texture.h"

namespace content {

class GoalPictureRenderer {
public:
    static constexpr int kSize = 256;

    // One standing piece in head space.
    struct Stroke {
        host::Vec3 base;
        host::Vec3 tip;
        float width = 0.004f;  // at the base, metres
        host::Vec3 color{0.2f};
    };

    // A mesh of the bare scene: its vertex colours times `tint`, and times the palette texel
    // at each vertex's texture coordinate when a palette is given (the face).
    struct Part {
        std::shared_ptr<const host::Mesh> mesh;
        std::shared_ptr<const host::Texture> palette;
        host::Vec3 tint{1.0f};
    };

    // The bare scene is drawn once, from these parts in head space: by DrawBare, or by the
    // first Draw whatever DrawBare left.
    explicit GoalPictureRenderer(std::vector<Part> bare);

    // Draws up to `triangles` more triangles of the bare scene (a part's vertices shaded
    // count as a share too, and the canvas's rows made and cleared, two for a triangle);
    // true once it is all drawn.
    bool DrawBare(size_t triangles);
    // A new kSize x kSize picture with the strokes and water drops at `drops` (head space).
    std::shared_ptr<host::Texture> Draw(const std::vector<Stroke>& strokes,
                                        const std::vector<host::Vec3>& drops = {});
    // Rows [firstRow, endRow) of that picture, into the same rows of `pixels`, its RGBA
    // bytes: the picture drawn a band at a time is the same picture.
    void DrawRows(const std::vector<Stroke>& strokes, const std::vector<host::Vec3>& drops,
                  int firstRow, int endRow, std::vector<std::uint8_t>& pixels);

private:
    host::Vec3 ToScreen(const host::Vec3& p) const;
    host::Vec3 Shade(const host::Vec3& albedo, const host::Vec3& normal) const;
    // Up to `count` more of the part's vertices on the canvas, shaded, onto `placed_`.
    void PlaceMore(const Part& part, size_t count);
    void DrawStroke(Rasterizer& target, const Stroke& stroke) const;
    void DrawDrop(Rasterizer& target, const host::Vec3& at) const;

    Rasterizer base_;
    int rowsCleared_ = 0;  // of the background, from the bottom
    std::vector<Part> bare_;
    // The bare drawing so far: the part under way, its vertices placed so far and its next
    // triangle.
    size_t part_ = 0;
    std::vector<Rasterizer::Vertex> placed_;
    size_t nextIndex_ = 0;
};

}  // namespace content
