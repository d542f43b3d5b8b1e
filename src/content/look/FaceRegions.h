#pragma once
// Where on the head a skin point lies, in the words a barber uses: the beard area (cheeks,
// jaw line, chin, upper lip, the corners beside the mouth, neck, sideburns) and the scalp
// (fringe, top, sides, back). Target recipes say what to do per region, and the pieces of a
// style or hair model find their region from where they stand, so a recipe applies to any
// style.

#include <optional>
#include <string_view>

#include "host/Math.h"

namespace content {

enum class FaceRegion {
    Cheeks,
    JawLine,
    Chin,
    UpperLip,
    MouthCorners,
    Neck,
    Sideburns,
    Fringe,
    Top,
    Sides,
    Back,
    None,  // bare skin: forehead, nose, lips, eyes, ears, the back of the neck
};

class FaceRegions {
public:
    static constexpr int kCount = static_cast<int>(FaceRegion::None);

    // The region of a skin point in head space (see HeadShape), from its place and the skin's
    // outward direction there.
    static FaceRegion Classify(const host::Vec3& point, const host::Vec3& normal);
    // Same, with the normal taken from the head shape.
    static FaceRegion Classify(const host::Vec3& point);

    static bool IsBeard(FaceRegion region);
    static bool IsScalp(FaceRegion region);

    // "cheeks", "jaw_line", "chin", "upper_lip", "mouth_corners", "neck", "sideburns",
    // "fringe", "top", "sides", "back"; "none" for None.
    static std::string_view Name(FaceRegion region);
    static std::optional<FaceRegion> FromName(std::string_view name);

private:
    static FaceRegion ClassifyBeard(const host::Vec3& point, const host::Vec3& normal);
    static FaceRegion ClassifyScalp(const host::Vec3& point);
};

}  // namespace content
