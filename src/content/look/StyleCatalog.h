#pragma once
// The beard styles and hair models: which regions grow pieces, how long and how densely, and
// the materials of long and trimmed pieces. The style's name is its template's name and so
// the beard parent's object name in a scene, which the wash reads back to rebuild the beard.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/look/FaceRegions.h"

namespace content {

struct PieceStyle {
    std::string name;
    bool hair = false;     // scalp pieces tagged "Hair" rather than beard pieces
    float spacing = 0.0f;  // least distance between two piece roots, metres
    float width = 0.0f;    // tuft radius at the root, metres
    float tilt = 0.0f;     // degrees the pieces lean from the skin toward their flow
    // Piece length per region in metres; 0 where the style grows nothing.
    std::array<float, FaceRegions::kCount> length{};
    std::string longMaterial;   // resource path of a full piece's material
    std::string shortMaterial;  // resource path of a trimmed piece's material
    float shortLength = 1.0f;   // the trimmed material's "_Length"
    std::string lockMesh = "Mesh/Tuft";  // resource path of the mesh each piece draws
};

class StyleCatalog {
public:
    static constexpr const char* kSmallBeard = "Small_Beard";
    static constexpr const char* kMediumBeard = "Medium_Beard";
    static constexpr const char* kFullBeard = "Full_Beard";
    static constexpr const char* kLongBeard = "Long_Beard";
    // The hair model of levels 7, 19, 20 and 23, and the one of every other level.
    static constexpr const char* kLongHair = "Long_Hair";
    static constexpr const char* kClassicHair = "Classic_Hair";

    // Beard styles then hair models.
    static const std::vector<PieceStyle>& All();
    static const PieceStyle* Find(std::string_view name);

    // "BeardStyles/<name>" or, without contact volumes, "BeardStylesWithoutCollider/<name>";
    // hair models are "Hair/<name>" (always with volumes).
    static std::string TemplatePath(const PieceStyle& style, bool withVolumes = true);
};

}  // namespace content
