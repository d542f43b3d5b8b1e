#pragma once
// The interface of one frame as triangles in pixels, cut into runs that share a texture and a
// clip rectangle (one draw each). An item joins the latest run it shares both with when
// nothing added since that run lies under it, so that it may be drawn earlier without
// changing what shows on top; a software renderer pays for every draw. Radial fills become
// the sector of their rectangle that the fill amount covers.

#include <cstdint>
#include <vector>

#include "host/Math.h"
#include "host/Rect.h"

namespace desktop {

class UiMesh {
public:
    enum class Kind { Picture = 0, Text = 1 };
    struct Vertex {
        host::Vec2 position;
        host::Vec2 uv;
        host::Vec4 color;
    };
    struct Batch {
        std::uint32_t texture = 0;
        host::Rect clip;
        Kind kind = Kind::Picture;
        size_t first = 0;  // vertices
        size_t count = 0;
        host::Rect bounds;  // of all its items, clipped
    };

    void Clear();
    // A rectangle; the texture coordinates are those at its bottom-left and top-right corners.
    void AddQuad(std::uint32_t texture, const host::Rect& clip, const host::Rect& rect,
                 host::Vec2 uvBottomLeft, host::Vec2 uvTopRight, const host::Vec4& color,
                 Kind kind = Kind::Picture);
    // The part of `rect` swept from the centre, starting at `startDegrees` (0 = right,
    // 90 = up) and turning by `sweepDegrees` (negative turns clockwise). `uv` is the part of
    // the picture the whole rectangle shows.
    void AddSector(std::uint32_t texture, const host::Rect& clip, const host::Rect& rect,
                   const host::Rect& uv, const host::Vec4& color, float startDegrees,
                   float sweepDegrees);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    // One item's triangles, into the run it belongs to.
    void AddItem(std::uint32_t texture, const host::Rect& clip, Kind kind,
                 const std::vector<Vertex>& item);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace desktop
