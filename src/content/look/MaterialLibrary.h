#pragma once
// Every material by its resource path:
//   "Material/Face 1".."Material/Face 3"   skin tones ("Lit", the skin palette as "_MainTex")
//   "Material/Beard", "Material/Hair"      long pieces ("Hair", "_Length" 1)
//   "Material/BeardShort", "Material/BeardSmallShort", "Material/HairShort"
//                                          trimmed pieces: the same tufts drawn shorter by
//                                          "_Length" (Small_Beard's own short material keeps
//                                          more of its already short pieces)
//   "Material/Dye/LongBeard <n>", "Material/Dye/ShortBeard <n>", "Material/Dye/LongHair <n>"
//                                          the colour brush's dyes n = 1..4 (colour 0 is the
//                                          natural material above; short hair uses ShortBeard)
//   "Material/DyeTip <n>"                  the brush tip in dye n = 1..4
//   "Material/Tool", "Material/Room"       white "Lit" for the vertex-coloured tools and room
//   "Material/Steel", "Material/Chrome", "Material/Plastic <Black|White|Red|Blue>"
//   "Material/Cloth"                       the cape ("Lit", offers "_Diffusecolor")
//   "Material/MirrorGlass"                 "Mirror"
//   "Material/WaterDrop", "Material/Foam", "Material/Scratch",
//   "Material/HairFall", "Material/Spray"  (the last two "Particle")

#include <memory>

#include "host/Math.h"
#include "host/Resources.h"
#include "host/Texture.h"

namespace content {

class MaterialLibrary {
public:
    static constexpr int kDyeCount = 4;

    static void Register(host::Resources& resources);
    // The colour of dye n = 1..kDyeCount, as the dyed pieces, the brush tip and the colour
    // panel's swatches all show it.
    static host::Vec4 Dye(int n);
};

}  // namespace content
