#pragma once
// Draws the goal pictures: the customer's face seen from the front with the pieces that the
// finished task leaves standing. Long pieces are drawn at their full length and dark; short
// (trimmed) ones as short, lighter stubble, so the two read apart even in a small picture.
// The bare face is drawn once and each picture starts from a copy of it.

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
        const host::Mesh* mesh = nullptr;
        const host::Texture* palette = nullptr;
        host::Vec3 tint{1.0f};
    };

    // The bare scene is drawn once, from these parts in head space.
    explicit GoalPictureRenderer(const std::vector<Part>& bare);

    // A new kSize x kSize picture with the strokes and water drops at `drops` (head space).
    std::shared_ptr<host::Texture> Draw(const std::vector<Stroke>& strokes,
                                        const std::vector<host::Vec3>& drops = {}) const;

private:
    host::Vec3 ToScreen(const host::Vec3& p) const;
    host::Vec3 Shade(const host::Vec3& albedo, const host::Vec3& normal) const;
    void DrawPart(Rasterizer& target, const Part& part) const;
    void DrawStroke(Rasterizer& target, const Stroke& stroke) const;
    void DrawDrop(Rasterizer& target, const host::Vec3& at) const;

    Rasterizer base_;
};

}  // namespace content
