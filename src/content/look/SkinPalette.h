#pragma once
// The face's colours as a tiny texture: one texel per swatch (skin, lips, brows, eyes...).
// The head and eye meshes map each part onto the centre of its swatch's texel, so one face
// material per skin tone colours the whole face, eyes included (the face component gives the
// eyes the head's material).

#include <memory>

#include "host/Math.h"
#include "host/Texture.h"

namespace content {

class SkinPalette {
public:
    enum class Swatch {
        Skin,
        Lip,
        Brow,
        Lash,
        Sclera,
        Iris,
        Pupil,
        MouthInside,
        Teeth,
        EarInner,
        Nostril,
        IrisRing,
        Count
    };
    static constexpr int kToneCount = 3;
    // Texels per side of the square palette.
    static constexpr int kSide = 4;

    // Texture coordinate of the swatch's texel centre.
    static host::Vec2 Uv(Swatch swatch);
    // Linear colour of a swatch for a tone (1..kToneCount; others read as tone 1).
    static host::Vec4 Color(int tone, Swatch swatch);
    // The palette of one tone.
    static std::shared_ptr<host::Texture> MakeTexture(int tone);
};

}  // namespace content
