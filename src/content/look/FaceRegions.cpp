#include "content/look/FaceRegions.h"

#include <array>
#include <cmath>

#include "content/look/HeadShape.h"

namespace content {
namespace {

using host::Vec3;

constexpr std::array<std::string_view, FaceRegions::kCount + 1> kNames = {
    "cheeks",    "jaw_line", "chin", "upper_lip", "mouth_corners", "neck",
    "sideburns", "fringe",   "top",  "sides",     "back",          "none"};

float Mix(float a, float b, float t) {
    return a + (b - a) * std::fmin(std::fmax(t, 0.0f), 1.0f);
}

// Height of the hairline by the angle around the head (0 in front, 180 at the back): high on
// the forehead, dipping at the temples, just above the ears, then down to the nape.
float HairlineY(float degreesFromFront) {
    const float a = std::abs(degreesFromFront);
    if (a < 30.0f) return 0.068f;
    if (a < 65.0f) return Mix(0.068f, 0.040f, (a - 30.0f) / 35.0f);
    if (a < 110.0f) return Mix(0.040f, 0.034f, (a - 65.0f) / 45.0f);
    return Mix(0.034f, -0.045f, (a - 110.0f) / 60.0f);
}

}  // namespace

FaceRegion FaceRegions::Classify(const Vec3& point) {
    return Classify(point, HeadShape::Normal(point));
}

FaceRegion FaceRegions::Classify(const Vec3& point, const Vec3& normal) {
    const FaceRegion scalp = ClassifyScalp(point);
    if (scalp != FaceRegion::None) return scalp;
    return ClassifyBeard(point, normal);
}

FaceRegion FaceRegions::ClassifyScalp(const Vec3& p) {
    const float around = glm::degrees(std::atan2(p.x, p.z));
    if (p.y <= HairlineY(around)) return FaceRegion::None;
    const float a = std::abs(around);
    if (a < 45.0f && p.y < 0.092f) return FaceRegion::Fringe;
    if (p.y >= 0.085f) return FaceRegion::Top;
    return a <= 115.0f ? FaceRegion::Sides : FaceRegion::Back;
}

FaceRegion FaceRegions::ClassifyBeard(const Vec3& p, const Vec3& n) {
    const float ax = std::abs(p.x);
    const float mouthY = HeadShape::kMouthY;
    const float mouthEdge = HeadShape::kMouthHalfWidth + 0.002f;
    // Nothing grows behind the jaw's hinge or on the back half of the neck.
    if (p.z < -0.006f) return FaceRegion::None;
    // The beard's upper edge: from the sideburns down across the cheek to the mouth corner,
    // and under the nose for the moustache.
    const float cheekTop = ax < mouthEdge ? HeadShape::kNoseBaseY - 0.002f
                                          : Mix(-0.030f, 0.000f, (ax - mouthEdge) / 0.043f);
    const bool sideburn = ax > 0.062f && p.y > -0.02f && p.y < 0.026f && p.z < 0.035f;
    if (p.y > cheekTop && !sideburn) return FaceRegion::None;
    // The lips themselves stay bare.
    if (ax < mouthEdge && std::abs(p.y - mouthY) < 0.0055f && n.z > 0.3f) return FaceRegion::None;

    if (sideburn) return FaceRegion::Sideburns;
    // The moustache reaches a little past the mouth's corners.
    if (p.y > mouthY + 0.002f && ax < mouthEdge + 0.007f && n.z > 0.4f) return FaceRegion::UpperLip;
    if (ax < mouthEdge + 0.011f && p.y > mouthY - 0.013f && n.z > 0.4f)
        return FaceRegion::MouthCorners;
    // Only the throat's upper part counts as beard.
    if (p.y < -0.138f) return FaceRegion::None;
    // Below the chin's point the skin is throat, whichever way it faces.
    if (n.y < -0.78f || p.y < -0.104f) return FaceRegion::Neck;
    // The jaw's lower edge, where the skin turns from facing out to facing down, round under
    // the chin from one ear to the other; the chin is its front above that.
    if (n.y < -0.5f) return FaceRegion::JawLine;
    if (ax < 0.033f && p.y < mouthY - 0.004f && n.z > 0.4f) return FaceRegion::Chin;
    if (n.y < -0.3f) return FaceRegion::JawLine;
    return FaceRegion::Cheeks;
}

bool FaceRegions::IsBeard(FaceRegion region) {
    return region <= FaceRegion::Sideburns;
}

bool FaceRegions::IsScalp(FaceRegion region) {
    return region >= FaceRegion::Fringe && region <= FaceRegion::Back;
}

std::string_view FaceRegions::Name(FaceRegion region) {
    return kNames[static_cast<size_t>(region)];
}

std::optional<FaceRegion> FaceRegions::FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<FaceRegion>(i);
    return std::nullopt;
}

}  // namespace content
