/*
 * Paints a shaded bare head once on a canvas twice the picture's size, then copies bands of it,
 * lays strokes and water drops over each copy and scales it down to RGBA bytes. DrawBare does the
 * first part in resumable shares, and DrawRows finishes whatever is left before it copies.
 * Geometry goes through ToScreen, which turns x and y into canvas pixels but leaves z in metres,
 * so the depth offsets are metres too.
 */
#include "content/pictures/GoalPictureRenderer.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using host::Vec2;
using host::Vec3;

constexpr int kSupersample = 2;
constexpr int kCanvas = GoalPictureRenderer::kSize * kSupersample;
// The view: head-space point at the picture's centre and metres across half the picture.
const Vec3 kViewCentre(0.0f, -0.025f, 0.0f);
constexpr float kHalfExtent = 0.165f;
// 512 canvas pixels span 0.33 m, so a metre is about 1551 pixels and a stroke width of 0.004 m
// comes to about 6.2.
constexpr float kPixelsPerMetre = kCanvas * 0.5f / kHalfExtent;
// Strokes sit a little in front of the skin they grow from, so the skin never hides a base.
constexpr float kStrokeLift = 0.0015f;

const Vec3 kLight = glm::normalize(Vec3(-0.45f, 0.55f, 0.75f));
const Vec3 kAmbient(0.50f, 0.46f, 0.43f);
const Vec3 kLightColor(0.62f, 0.58f, 0.52f);

// Takes the nearest texel, without blending. A coordinate of 1.0 on a palette 256 wide gives 256,
// which the clamp brings back to 255.
Vec3 Texel(const host::Texture& palette, const Vec2& uv) {
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(palette.width())), 0,
                             palette.width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(palette.height())), 0,
                             palette.height() - 1);
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(palette.width()) + static_cast<size_t>(x)) *
        static_cast<size_t>(palette.channels());
    const auto& px = palette.pixels();
    return Vec3(px[at], px[at + 1], px[at + 2]) / 255.0f;
}

}  // namespace

GoalPictureRenderer::GoalPictureRenderer(std::vector<Part> bare)
    : base_(kCanvas, kCanvas, Rasterizer::Unmade{}), bare_(std::move(bare)) {}

// Each stage spends from the same budget and returns false when it runs out; the members keep the
// place, so the next call goes on from there. Once everything is drawn, a further call draws
// nothing and returns true, which lets DrawRows call it for each band.
bool GoalPictureRenderer::DrawBare(size_t triangles) {
    // The background first, two rows for a triangle: the whole canvas at once is a few
    // milliseconds in a browser.
    if (rowsCleared_ < kCanvas) {
        const size_t left = static_cast<size_t>(kCanvas - rowsCleared_);
        // Compared with half the rows before doubling, so the huge budget DrawRows passes cannot
        // overflow here. A budget of 100 clears 200, 200 and then 112 of the 512 rows; the last
        // share costs 56 and leaves 44 for the meshes.
        const size_t rows = triangles >= left / 2 ? left : triangles * 2;
        base_.ClearRows(Vec3(0.93f, 0.86f, 0.74f), Vec3(0.99f, 0.95f, 0.86f), rowsCleared_,
                        rowsCleared_ + static_cast<int>(rows));
        rowsCleared_ += static_cast<int>(rows);
        triangles -= std::min(triangles, (rows + 1) / 2);
        if (triangles == 0) return false;
    }
    // placed_ and nextIndex_ belong to one part and are reset only on moving to the next, so a
    // return inside the loop keeps them.
    for (; part_ < bare_.size(); ++part_, placed_.clear(), nextIndex_ = 0) {
        const Part& part = bare_[part_];
        if (!part.mesh) continue;
        const std::vector<std::uint32_t>& indices = part.mesh->indices;
        // A large mesh's vertices are placed over several shares, three to a triangle.
        while (placed_.size() < part.mesh->positions.size()) {
            if (triangles == 0) return false;
            const size_t count = std::min(part.mesh->positions.size() - placed_.size(),
                                          triangles * 3);
            PlaceMore(part, count);
            triangles -= std::min(triangles, (count + 2) / 3);
        }
        // The part's vertices are all placed by now, so a triangle may refer to any of them. One
        // or two left-over indices at the end are ignored.
        for (; nextIndex_ + 2 < indices.size(); nextIndex_ += 3) {
            if (triangles == 0) return false;
            --triangles;
            base_.DrawTriangle(placed_[indices[nextIndex_]], placed_[indices[nextIndex_ + 1]],
                               placed_[indices[nextIndex_ + 2]]);
        }
    }
    placed_.clear();
    return true;
}

Vec3 GoalPictureRenderer::ToScreen(const Vec3& p) const {
    return Vec3((p.x - kViewCentre.x) * kPixelsPerMetre + kCanvas * 0.5f,
                (p.y - kViewCentre.y) * kPixelsPerMetre + kCanvas * 0.5f, p.z);
}

Vec3 GoalPictureRenderer::Shade(const Vec3& albedo, const Vec3& normal) const {
    // The light wraps round the form: a normal facing it gives 1, one at right angles still about
    // 0.23, and it fades to 0 at a cosine of -0.3.
    const float diffuse = std::max((glm::dot(normal, kLight) + 0.3f) / 1.3f, 0.0f);
    // Rim: surfaces turning away from the viewer get a little warm light back.
    const float rim = std::pow(1.0f - std::clamp(normal.z, 0.0f, 1.0f), 3.0f) * 0.25f;
    return albedo * (kAmbient + kLightColor * diffuse) +
           Vec3(rim * 0.8f, rim * 0.7f, rim * 0.6f) * albedo;
}

// Starts at placed_.size(), so repeated calls append in mesh order and the mesh's indices fit
// placed_ directly. The mesh must not be null; DrawBare skips such parts beforehand.
void GoalPictureRenderer::PlaceMore(const Part& part, size_t count) {
    const host::Mesh& mesh = *part.mesh;
    const size_t end = std::min(mesh.positions.size(), placed_.size() + count);
    for (size_t i = placed_.size(); i < end; ++i) {
        Vec3 albedo = part.tint;
        if (i < mesh.colors.size()) albedo *= Vec3(mesh.colors[i]);
        if (part.palette && i < mesh.uvs.size()) albedo *= Texel(*part.palette, mesh.uvs[i]);
        const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 0, 1);
        placed_.push_back({ToScreen(mesh.positions[i]), Shade(albedo, n)});
    }
}

void GoalPictureRenderer::DrawStroke(Rasterizer& target, const Stroke& stroke) const {
    const Vec3 a = ToScreen(stroke.base);
    const Vec3 b = ToScreen(stroke.tip);
    Vec2 along(b.x - a.x, b.y - a.y);
    const float length = glm::length(along);
    // A piece pointing straight at the viewer has no direction on the canvas; a fixed one avoids
    // dividing by zero.
    along = length > 1e-4f ? along / length : Vec2(0.0f, -1.0f);
    const Vec2 across(-along.y, along.x);
    const float w = stroke.width * kPixelsPerMetre;
    // The base reaches back a little so a piece seen end-on still shows as a dot.
    const Vec2 root = Vec2(a.x, a.y) - along * (w * 0.5f);
    const Vec2 tip = Vec2(b.x, b.y);
    const float za = a.z + kStrokeLift, zb = b.z + kStrokeLift;
    const Vec3 dark = stroke.color * 0.75f;
    const Vec3 light = glm::min(stroke.color * 1.25f + Vec3(0.03f), Vec3(1.0f));
    const Rasterizer::Vertex r0{Vec3(root + across * w, za), dark};
    const Rasterizer::Vertex r1{Vec3(root - across * w, za), dark};
    const Rasterizer::Vertex t0{Vec3(tip + across * (w * 0.3f), zb), light};
    const Rasterizer::Vertex t1{Vec3(tip - across * (w * 0.3f), zb), light};
    target.DrawTriangle(r0, r1, t1);
    target.DrawTriangle(r0, t1, t0);
}

void GoalPictureRenderer::DrawDrop(Rasterizer& target, const Vec3& at) const {
    const Vec3 p = ToScreen(at);
    const float r = 0.0048f * kPixelsPerMetre;
    // In front of the pieces around it, with a highlight.
    target.DrawDisc(Vec2(p.x, p.y), r, p.z + 0.01f, Vec3(0.55f, 0.78f, 0.95f), 0.8f);
    target.DrawDisc(Vec2(p.x - r * 0.3f, p.y + r * 0.3f), r * 0.35f, p.z + 0.01f, Vec3(1.0f), 0.9f);
}

std::shared_ptr<host::Texture> GoalPictureRenderer::Draw(const std::vector<Stroke>& strokes,
                                                         const std::vector<Vec3>& drops) {
    auto picture = std::make_shared<host::Texture>(kSize, kSize);
    DrawRows(strokes, drops, 0, kSize, picture->pixels());
    picture->Apply();
    return picture;
}

void GoalPictureRenderer::DrawRows(const std::vector<Stroke>& strokes,
                                   const std::vector<Vec3>& drops, int firstRow, int endRow,
                                   std::vector<std::uint8_t>& pixels) {
    DrawBare(static_cast<size_t>(-1));
    // Picture rows 16 to 32 are canvas rows 32 to 64. The strokes are all drawn into each band,
    // since one may cross its edge.
    Rasterizer canvas = base_.Rows(firstRow * kSupersample, endRow * kSupersample);
    for (const Stroke& s : strokes) DrawStroke(canvas, s);
    for (const Vec3& d : drops) DrawDrop(canvas, d);
    // Changes nothing when the buffer already has its full size, so bands written earlier are
    // kept.
    pixels.resize(static_cast<size_t>(kSize) * kSize * 4);
    canvas.Downsample(kSupersample, kSize, 4, pixels);
}

}  // namespace content
