#include "content/look/HeadMesh.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "content/look/FaceRegions.h"
#include "content/look/HeadShape.h"
#include "content/look/MeshBuilder.h"
#include "content/look/SkinPalette.h"

namespace content {
namespace {

using host::kPi;
using host::Vec2;
using host::Vec3;
using host::Vec4;
using Swatch = SkinPalette::Swatch;

// How far each expression is applied: 0 neutral, 1 the full shape.
struct Pose {
    float lids = 0.0f;
    float pain = 0.0f;
};

constexpr int kSkinColumns = 64;
constexpr int kSkinRows = 56;

// The skin sampled once: rays from inside the head outward, one per grid point, meet the
// skin where the distance changes sign.
struct SkinGrid {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;

    SkinGrid() {
        const Vec3 centre(0.0f, -0.005f, -0.005f);
        for (int j = 0; j <= kSkinRows; ++j) {
            const float theta = static_cast<float>(j) / kSkinRows * kPi * 0.995f;
            for (int i = 0; i <= kSkinColumns; ++i) {
                // Seam at the back so the face is one piece.
                const float phi = (static_cast<float>(i) / kSkinColumns - 0.5f) * 2.0f * kPi;
                const Vec3 dir(std::sin(theta) * std::sin(phi), std::cos(theta),
                               std::sin(theta) * std::cos(phi));
                // Only rays down the neck need to start far out.
                const float reach = theta < 2.1f ? 0.16f : 0.45f;
                const Vec3 p = HeadShape::CrossingBetween(centre + dir * reach, centre, 17);
                positions.push_back(p);
                normals.push_back(HeadShape::Normal(p));
            }
        }
    }
};

// The skin point straight in front of (x, y), nudged out along the normal.
Vec3 OnSkin(float x, float y, float lift, Vec3* normal = nullptr) {
    const Vec3 hit =
        HeadShape::Cast(Vec3(x, y, 0.12f), Vec3(0, 0, -1), 0.2f).value_or(Vec3(x, y, 0.08f));
    const Vec3 n = HeadShape::Normal(hit);
    if (normal) *normal = n;
    return hit + n * lift;
}

float Bump(const Vec3& p, const Vec3& centre, float radius) {
    const Vec3 d = (p - centre) / radius;
    return std::exp(-glm::dot(d, d));
}

// How much of the skin around p lies in the beard and in the scalp: a ring of samples a few
// millimetres out, so the stubble's shadow fades out over a finger's width instead of ending
// in a line across the cheek.
struct RegionShares {
    float beard = 0.0f;
    float scalp = 0.0f;
};

RegionShares SharesAround(const Vec3& p, const Vec3& n) {
    constexpr int kRing = 8;
    constexpr float kReach = 0.006f;
    RegionShares shares;
    for (int k = 0; k <= kRing; ++k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / kRing;
        const Vec3 at = k == kRing ? p : p + kReach * Vec3(std::cos(a), std::sin(a), 0.0f);
        const FaceRegion region = FaceRegions::Classify(at, n);
        shares.beard += FaceRegions::IsBeard(region) ? 1.0f : 0.0f;
        shares.scalp += FaceRegions::IsScalp(region) ? 1.0f : 0.0f;
    }
    shares.beard /= kRing + 1;
    shares.scalp /= kRing + 1;
    return shares;
}

// Shading painted into the skin: a blue-grey shadow where stubble grows (on a man who has a
// beard, so a shaved cheek still reads as a man's) and on the scalp (so the crown reads as
// close-cropped rather than a bare dome), a soft warmth on the cheeks and nose, and darker
// creases where little light reaches: the eye sockets, the sides of the nose and under it,
// below the lower lip, under the chin, the neck.
host::Vec4 SkinTint(const Vec3& p, const Vec3& n, HeadMesh::Beard beard) {
    Vec3 c(1.0f);
    const RegionShares shares = SharesAround(p, n);
    if (beard == HeadMesh::Beard::Grows)
        c *= glm::mix(Vec3(1.0f), Vec3(0.86f, 0.86f, 0.90f), shares.beard);
    c *= glm::mix(Vec3(1.0f), Vec3(0.78f, 0.77f, 0.80f), shares.scalp);
    for (float s : {-1.0f, 1.0f}) {
        // Cheeks: a wide, barely-there warmth over the cheekbone.
        c *= glm::mix(Vec3(1.0f), Vec3(1.01f, 0.965f, 0.955f),
                      Bump(p, Vec3(s * 0.043f, -0.008f, 0.062f), 0.030f));
        // Hollows under the cheekbones and at the temples.
        c *= 1.0f - 0.04f * Bump(p, Vec3(s * 0.052f, -0.035f, 0.045f), 0.022f);
        c *= 1.0f - 0.05f * Bump(p, Vec3(s * 0.066f, 0.045f, 0.035f), 0.020f);
        // Sockets, deepest toward the nose.
        c *= 1.0f - 0.20f * Bump(p,
                                 Vec3(s * (HeadShape::kEyeX - 0.004f), HeadShape::kEyeY + 0.004f,
                                      HeadShape::kEyeZ - 0.002f),
                                 0.014f);
        // The sides of the nose, in the shade of its bridge.
        c *= 1.0f - 0.12f * Bump(p, Vec3(s * 0.012f, -0.004f, 0.078f), 0.007f);
    }
    // Light on the bridge and tip of the nose, warmth around its wings.
    c = glm::mix(c, c * Vec3(1.06f, 1.04f, 1.02f), Bump(p, Vec3(0.0f, -0.002f, 0.086f), 0.006f));
    c = glm::mix(c, c * Vec3(1.02f, 0.93f, 0.92f), Bump(p, Vec3(0.0f, -0.017f, 0.094f), 0.010f));
    c *= 1.0f - 0.22f * Bump(p, Vec3(0.0f, HeadShape::kNoseBaseY - 0.006f, 0.086f), 0.007f);
    // Under the lower lip and at the corners of the mouth.
    c *= 1.0f - 0.10f * Bump(p, Vec3(0.0f, HeadShape::kMouthY - 0.009f, 0.080f), 0.007f);
    for (float s : {-1.0f, 1.0f})
        c *= 1.0f - 0.10f * Bump(p, Vec3(s * (HeadShape::kMouthHalfWidth + 0.002f),
                                        HeadShape::kMouthY, 0.076f), 0.004f);
    // Under the jaw the neck is in the head's own shadow.
    const float underJaw = glm::clamp((HeadShape::kChinY + 0.01f - p.y) / 0.04f, 0.0f, 1.0f) *
                           glm::clamp(-n.y * 1.5f + 0.6f, 0.0f, 1.0f);
    c *= 1.0f - 0.35f * underJaw;
    return host::Vec4(c, 1.0f);
}

// Without a beard to tint for, the skin is left untinted: an expression only moves it.
void AddSkin(const SkinGrid& grid, const HeadMesh::Beard* tint, MeshBuilder& b) {
    const size_t first = b.vertexCount();
    b.SetUv(SkinPalette::Uv(Swatch::Skin));
    b.AddSurface(kSkinColumns, kSkinRows, [&grid](float u, float v, Vec3& p, Vec3& n) {
        const auto i = static_cast<size_t>(std::lround(u * kSkinColumns));
        const auto j = static_cast<size_t>(std::lround(v * kSkinRows));
        p = grid.positions[j * (kSkinColumns + 1) + i];
        n = grid.normals[j * (kSkinColumns + 1) + i];
    });
    if (tint)
        b.Tint(first, [beard = *tint](const Vec3& p, const Vec3& n) { return SkinTint(p, n, beard); });
}

void AddEars(MeshBuilder& b) {
    for (float s : {-1.0f, 1.0f}) {
        b.SetUv(SkinPalette::Uv(Swatch::Skin));
        b.Place(Vec3(s * HeadShape::kEarX, HeadShape::kEarY, HeadShape::kEarZ),
                Vec3(-8.0f, s * 24.0f, 0.0f), Vec3(0.010f, 0.029f, 0.019f));
        b.AddSphere(16, 12);
        b.SetUv(SkinPalette::Uv(Swatch::EarInner));
        b.Place(Vec3(s * (HeadShape::kEarX + 0.0055f), HeadShape::kEarY, HeadShape::kEarZ + 0.003f),
                Vec3(-8.0f, s * 24.0f, 0.0f), Vec3(0.0055f, 0.020f, 0.011f));
        b.AddSphere(12, 8);
    }
    b.SetTransform(host::Mat4(1.0f));
}

// Two dark openings under the tip of the nose, so it reads as a nose and not a bump.
void AddNostrils(MeshBuilder& b) {
    b.SetUv(SkinPalette::Uv(Swatch::Nostril));
    for (float s : {-1.0f, 1.0f}) {
        const Vec3 from(s * 0.0058f, -0.045f, 0.0905f);
        const Vec3 up = glm::normalize(Vec3(0.0f, 1.0f, 0.12f));
        const Vec3 under = HeadShape::Cast(from, up, 0.04f).value_or(Vec3(s * 0.0058f, -0.027f, 0.088f));
        b.Place(under + Vec3(0.0f, 0.0004f, 0.0f), Vec3(-10.0f, 0.0f, s * 18.0f),
                Vec3(0.0030f, 0.0011f, 0.0040f));
        b.AddSphere(10, 6);
    }
    b.SetTransform(host::Mat4(1.0f));
}

// A spherical band around an eye centre: horizontal angles across u, elevations (degrees)
// from `top` down to `bottom` across v.
void AddLidBand(MeshBuilder& b, const Vec3& eye, float radius, float top, float bottom, int rows) {
    b.AddSurface(14, rows, [=](float u, float v, Vec3& p, Vec3& n) {
        const float alpha = glm::radians(-80.0f + 160.0f * u);
        const float beta = glm::radians(top + (bottom - top) * v);
        n = Vec3(std::cos(beta) * std::sin(alpha), std::sin(beta),
                 std::cos(beta) * std::cos(alpha));
        p = eye + n * radius;
    });
}

void AddLids(const Pose& pose, MeshBuilder& b) {
    const float edge = 31.0f + (-8.0f - 31.0f) * pose.lids;
    const float lower = -36.0f + (-13.0f + 36.0f) * pose.lids;
    for (float s : {-1.0f, 1.0f}) {
        const Vec3 eye(s * HeadShape::kEyeX, HeadShape::kEyeY, HeadShape::kEyeZ);
        b.SetUv(SkinPalette::Uv(Swatch::Skin));
        AddLidBand(b, eye, HeadShape::kEyeRadius * 1.10f, 88.0f, edge + 5.0f, 6);
        b.SetUv(SkinPalette::Uv(Swatch::Lash));
        AddLidBand(b, eye, HeadShape::kEyeRadius * 1.115f, edge + 7.0f, edge - 1.0f, 1);
        b.SetUv(SkinPalette::Uv(Swatch::Skin));
        AddLidBand(b, eye, HeadShape::kEyeRadius * 1.07f, lower, -88.0f, 4);
    }
}

void AddBrows(const Pose& pose, MeshBuilder& b) {
    b.SetUv(SkinPalette::Uv(Swatch::Brow));
    for (float s : {-1.0f, 1.0f}) {
        std::vector<Vec3> path;
        std::vector<float> radii;
        Vec3 normal(0, 0, 1);
        for (int k = 0; k <= 6; ++k) {
            const float t = static_cast<float>(k) / 6.0f;
            const float inner = std::pow(1.0f - t, 1.5f);
            const float x = s * (0.013f + 0.034f * t - 0.002f * pose.pain * inner);
            const float y = HeadShape::kBrowY + 0.005f * std::sin(kPi * t * 0.9f) - 0.002f * t -
                            0.0065f * pose.pain * inner + 0.0015f * pose.pain * t;
            Vec3 n;
            path.push_back(OnSkin(x, y, 0.0014f, &n));
            if (k == 3) normal = n;
            // Full at the inner end, thinning to the tail.
            radii.push_back((0.0021f + 0.0015f * std::sqrt(std::sin(kPi * (0.15f + 0.7f * t)))) *
                            (1.1f - 0.3f * t));
        }
        b.AddTube(path, radii, 8, normal, 0.45f);
    }
}

// The lips' centre lines and what shows between them when they part.
void AddMouth(const Pose& pose, MeshBuilder& b) {
    constexpr int kPoints = 11;
    const float halfWidth = HeadShape::kMouthHalfWidth * (1.0f + 0.18f * pose.pain);
    std::vector<float> xs, upper, lower;
    for (int k = 0; k < kPoints; ++k) {
        const float t = -1.0f + 2.0f * static_cast<float>(k) / (kPoints - 1);
        const float bulge = 1.0f - t * t;
        const float corner = -0.005f * pose.pain * t * t;
        xs.push_back(t * halfWidth);
        upper.push_back(HeadShape::kMouthY + bulge * (0.0030f + 0.0012f * pose.pain) -
                        0.0007f * std::exp(-(t / 0.18f) * (t / 0.18f)) + corner);
        lower.push_back(HeadShape::kMouthY - bulge * (0.0034f + 0.0042f * pose.pain) + corner);
    }
    // Strips between two lines (a fraction of the way from `from` toward `to`), flat on the
    // skin just below the lips.
    auto strip = [&](const std::vector<float>& from, const std::vector<float>& to, float share,
                     float lift, Swatch swatch) {
        b.SetUv(SkinPalette::Uv(swatch));
        b.AddSurface(kPoints - 1, 2, [&](float u, float v, Vec3& p, Vec3& n) {
            const auto k = static_cast<size_t>(std::lround(u * (kPoints - 1)));
            const float y = from[k] + (to[k] - from[k]) * share * v;
            p = OnSkin(xs[k], y, lift, &n);
        });
    };
    strip(upper, lower, 1.0f, 0.0004f, Swatch::MouthInside);
    strip(upper, lower, 0.45f, 0.0006f, Swatch::Teeth);
    strip(lower, upper, 0.40f, 0.0006f, Swatch::Teeth);

    b.SetUv(SkinPalette::Uv(Swatch::Lip));
    for (const auto* line : {&upper, &lower}) {
        const bool isUpper = line == &upper;
        // The upper lip faces down, out of the light; the fuller lower one faces up into it.
        b.SetColor(isUpper ? Vec4(0.82f, 0.78f, 0.78f, 1.0f) : Vec4(1.0f));
        std::vector<Vec3> path;
        std::vector<float> radii;
        for (int k = 0; k < kPoints; ++k) {
            const float t = xs[static_cast<size_t>(k)] / halfWidth;
            path.push_back(
                OnSkin(xs[static_cast<size_t>(k)], (*line)[static_cast<size_t>(k)], 0.0009f));
            radii.push_back(0.0008f + (isUpper ? 0.0023f : 0.0031f) *
                                          std::pow(std::max(1.0f - t * t, 0.0f), 0.6f));
        }
        b.AddTube(path, radii, 8, Vec3(0, 0, 1), 0.6f);
    }
    b.SetColor(Vec4(1.0f));
}

MeshBuilder BuildHead(const SkinGrid& skin, const HeadMesh::Beard* tint, const Pose& pose) {
    MeshBuilder b;
    AddSkin(skin, tint, b);
    AddEars(b);
    AddNostrils(b);
    AddLids(pose, b);
    AddBrows(pose, b);
    AddMouth(pose, b);
    return b;
}

host::BlendShape ShapeBetween(const char* name, const MeshBuilder& neutral,
                              const MeshBuilder& posed) {
    host::BlendShape shape;
    shape.name = name;
    for (size_t i = 0; i < neutral.positions().size(); ++i) {
        shape.deltaPositions.push_back(posed.positions()[i] - neutral.positions()[i]);
        shape.deltaNormals.push_back(posed.normals()[i] - neutral.normals()[i]);
    }
    return shape;
}

// What every head shares: the skin sampled, and the expressions, built in their poses.
// The expressions are the same parts as the neutral head: same vertices in the same order,
// so each shape is the difference of the two builds; only the neutral build is tinted.
class HeadParts {
public:
    HeadParts()
        : closed_(BuildHead(skin_, nullptr, Pose{1.0f, 0.0f})),
          pain_(BuildHead(skin_, nullptr, Pose{0.0f, 1.0f})) {}

    std::shared_ptr<host::Mesh> Head(HeadMesh::Beard beard) const {
        const MeshBuilder neutral = BuildHead(skin_, &beard, Pose{});
        auto mesh = neutral.Build("Head");
        mesh->AddBlendShape(ShapeBetween("EyesClosed", neutral, closed_));
        mesh->AddBlendShape(ShapeBetween("Pain", neutral, pain_));
        return mesh;
    }

private:
    const SkinGrid skin_;
    const MeshBuilder closed_;
    const MeshBuilder pain_;
};

}  // namespace

std::shared_ptr<host::Mesh> HeadMesh::Head(Beard beard) {
    return HeadParts().Head(beard);
}

HeadMesh::Heads HeadMesh::Both() {
    const HeadParts parts;
    return {parts.Head(Beard::Never), parts.Head(Beard::Grows)};
}

std::shared_ptr<host::Mesh> HeadMesh::Eyes() {
    MeshBuilder b;
    for (float s : {-1.0f, 1.0f}) {
        const Vec3 eye(s * HeadShape::kEyeX, HeadShape::kEyeY, HeadShape::kEyeZ);
        const float r = HeadShape::kEyeRadius;
        b.SetUv(SkinPalette::Uv(Swatch::Sclera));
        b.Place(eye, Vec3(0.0f), Vec3(r));
        b.AddSphere(20, 14);
        // Iris and pupil as caps around the gaze, a hair above the eyeball.
        const Vec3 gaze = glm::normalize(Vec3(s * 0.06f, 0.0f, 1.0f));
        b.SetTransform(host::ComposeTrs(eye, host::LookRotation(gaze), Vec3(1.0f)));
        auto cap = [&](float radius, float degrees, Swatch swatch) {
            b.SetUv(SkinPalette::Uv(swatch));
            b.AddSurface(20, 3, [=](float u, float v, Vec3& p, Vec3& n) {
                const float psi = glm::radians(degrees) * v;
                const float a = u * 2.0f * kPi;
                n = Vec3(std::sin(psi) * std::cos(a), std::sin(psi) * std::sin(a), std::cos(psi));
                p = n * radius;
            });
        };
        cap(r * 1.002f, 38.0f, Swatch::IrisRing);
        cap(r * 1.004f, 33.0f, Swatch::Iris);
        cap(r * 1.006f, 15.0f, Swatch::Pupil);
        // The window's light caught in each eye, up and to the left where the key light is,
        // and a faint second one from the lamp below it.
        const Vec3 glint = glm::normalize(Vec3(-0.30f - s * 0.06f, 0.28f, 1.0f));
        b.SetTransform(host::ComposeTrs(eye, host::LookRotation(glint), Vec3(1.0f)));
        cap(r * 1.009f, 8.0f, Swatch::Sclera);
        const Vec3 fill = glm::normalize(Vec3(0.16f - s * 0.06f, -0.14f, 1.0f));
        b.SetTransform(host::ComposeTrs(eye, host::LookRotation(fill), Vec3(1.0f)));
        cap(r * 1.009f, 3.5f, Swatch::Sclera);
    }
    return b.Build("Eyes");
}

}  // namespace content
