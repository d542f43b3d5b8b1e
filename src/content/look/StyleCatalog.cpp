/*
 * Holds the fixed table of beard and hair looks and answers lookups into it. The first call to All
 * builds the table once from nested helper calls, and later calls return that same vector. Find
 * scans it by name and hands out a pointer into it, which TemplatePath can then turn into a
 * resource path. Nothing here changes an entry after it is built, so references and pointers stay
 * good until the program shuts down.
 */
#include "content/look/StyleCatalog.h"

#include <string>
#include <utility>

namespace content {
namespace {

using R = FaceRegion;

// Lengths listed by region, the rest 0.
PieceStyle Style(std::string name, bool hair, float spacing, float width, float tilt,
                 std::initializer_list<std::pair<R, float>> lengths, std::string longMaterial,
                 std::string shortMaterial, float shortLength) {
    PieceStyle s;
    s.name = std::move(name);
    s.hair = hair;
    s.spacing = spacing;
    s.width = width;
    s.tilt = tilt;
    // Regions absent from the list keep the 0 from the field's initialiser, which means nothing
    // grows there; Small_Beard has no Neck entry, for instance. A region listed twice would take
    // its last length. The index is unchecked, so a region's value must stay below
    // FaceRegions::kCount.
    for (const auto& [region, metres] : lengths) s.length[static_cast<size_t>(region)] = metres;
    s.longMaterial = std::move(longMaterial);
    s.shortMaterial = std::move(shortMaterial);
    s.shortLength = shortLength;
    return s;
}

// Works on its own copy of the style and replaces the default "Mesh/Tuft", so the beards, which
// skip this step, keep the tuft.
PieceStyle WithLock(PieceStyle style, std::string lockMesh) {
    style.lockMesh = std::move(lockMesh);
    return style;
}

// Beards must come before hair models, the order the header promises for All. Names come from the
// StyleCatalog constants, so that Find matches them exactly.
std::vector<PieceStyle> MakeCatalog() {
    return {
        // Short and sparse stubble over the face, no neck.
        Style(StyleCatalog::kSmallBeard, false, 0.0098f, 0.0034f, 35.0f,
              {{R::Cheeks, 0.0055f},
               {R::JawLine, 0.006f},
               {R::Chin, 0.0065f},
               {R::UpperLip, 0.0055f},
               {R::MouthCorners, 0.0055f},
               {R::Sideburns, 0.005f}},
              "Material/Beard", "Material/BeardSmallShort", 0.5f),
        Style(StyleCatalog::kMediumBeard, false, 0.0078f, 0.0042f, 40.0f,
              {{R::Cheeks, 0.011f},
               {R::JawLine, 0.012f},
               {R::Chin, 0.014f},
               {R::UpperLip, 0.010f},
               {R::MouthCorners, 0.011f},
               {R::Neck, 0.009f},
               {R::Sideburns, 0.009f}},
              "Material/Beard", "Material/BeardShort", 0.32f),
        Style(StyleCatalog::kFullBeard, false, 0.0070f, 0.0047f, 42.0f,
              {{R::Cheeks, 0.016f},
               {R::JawLine, 0.019f},
               {R::Chin, 0.022f},
               {R::UpperLip, 0.014f},
               {R::MouthCorners, 0.017f},
               {R::Neck, 0.015f},
               {R::Sideburns, 0.013f}},
              "Material/Beard", "Material/BeardShort", 0.32f),
        // Hangs from the chin and jaw; cheeks and moustache stay moderate.
        Style(StyleCatalog::kLongBeard, false, 0.0072f, 0.0052f, 45.0f,
              {{R::Cheeks, 0.024f},
               {R::JawLine, 0.042f},
               {R::Chin, 0.062f},
               {R::UpperLip, 0.020f},
               {R::MouthCorners, 0.036f},
               {R::Neck, 0.036f},
               {R::Sideburns, 0.018f}},
              "Material/Beard", "Material/BeardShort", 0.32f),
        // Hair draws locks of its own cut: long flat waving ones, short combed ones.
        WithLock(Style(StyleCatalog::kLongHair, true, 0.0105f, 0.0105f, 70.0f,
                       {{R::Fringe, 0.050f},
                        {R::Top, 0.062f},
                        {R::Sides, 0.055f},
                        {R::Back, 0.065f}},
                       "Material/Hair", "Material/HairShort", 0.35f),
                 "Mesh/Lock/Long"),
        WithLock(Style(StyleCatalog::kClassicHair, true, 0.0100f, 0.0095f, 66.0f,
                       {{R::Fringe, 0.030f},
                        {R::Top, 0.034f},
                        {R::Sides, 0.026f},
                        {R::Back, 0.028f}},
                       "Material/Hair", "Material/HairShort", 0.35f),
                 "Mesh/Lock/Classic"),
    };
}

}  // namespace

// The function-local static is built on first use, which avoids depending on the start-up order of
// other globals, and C++ makes that first initialisation thread-safe.
const std::vector<PieceStyle>& StyleCatalog::All() {
    static const std::vector<PieceStyle> catalog = MakeCatalog();
    return catalog;
}

// Matches the whole name, case included, and returns the first hit; the caller does not own the
// result.
const PieceStyle* StyleCatalog::Find(std::string_view name) {
    for (const PieceStyle& s : All())
        if (s.name == name) return &s;
    // An unknown name ends here, so callers must test for null before using the style.
    return nullptr;
}

std::string StyleCatalog::TemplatePath(const PieceStyle& style, bool withVolumes) {
    // Hair returns before withVolumes is looked at, so Long_Hair gives "Hair/Long_Hair" either
    // way, while Full_Beard without volumes gives "BeardStylesWithoutCollider/Full_Beard".
    if (style.hair) return "Hair/" + style.name;
    return (withVolumes ? "BeardStyles/" : "BeardStylesWithoutCollider/") + style.name;
}

}  // namespace content
