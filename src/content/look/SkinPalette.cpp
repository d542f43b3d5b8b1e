#include "content/look/SkinPalette.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content {
namespace {

using host::Vec3;
using host::Vec4;

struct Tone {
    Vec3 skin;
    Vec3 iris;
    Vec3 brow;
    Vec3 lip;  // times the skin
};

// Three different men: fair with blue eyes and sandy brows, warm olive with green eyes and
// black brows, deep brown with dark eyes, dark brows and full-toned lips.
const Tone kTones[SkinPalette::kToneCount] = {
    {{0.96f, 0.78f, 0.66f}, {0.30f, 0.52f, 0.74f}, {0.42f, 0.27f, 0.15f}, {0.86f, 0.58f, 0.56f}},
    {{0.83f, 0.62f, 0.44f}, {0.36f, 0.47f, 0.25f}, {0.08f, 0.06f, 0.05f}, {0.84f, 0.58f, 0.54f}},
    {{0.54f, 0.36f, 0.25f}, {0.33f, 0.21f, 0.12f}, {0.12f, 0.08f, 0.06f}, {0.78f, 0.62f, 0.66f}},
};

}  // namespace

host::Vec2 SkinPalette::Uv(Swatch swatch) {
    const int i = static_cast<int>(swatch);
    return {(static_cast<float>(i % kSide) + 0.5f) / kSide,
            (static_cast<float>(i / kSide) + 0.5f) / kSide};
}

Vec4 SkinPalette::Color(int tone, Swatch swatch) {
    const Tone& t = kTones[(tone >= 1 && tone <= kToneCount) ? tone - 1 : 0];
    Vec3 c(1.0f);
    switch (swatch) {
        case Swatch::Skin:
            c = t.skin;
            break;
        case Swatch::Lip:
            c = t.skin * t.lip;
            break;
        case Swatch::Brow:
            c = t.brow;
            break;
        case Swatch::Lash:
            c = Vec3(0.12f, 0.08f, 0.06f);
            break;
        case Swatch::Sclera:
            c = Vec3(0.97f, 0.96f, 0.94f);
            break;
        case Swatch::Iris:
            c = t.iris;
            break;
        case Swatch::Pupil:
            c = Vec3(0.04f, 0.03f, 0.03f);
            break;
        case Swatch::MouthInside:
            c = Vec3(0.36f, 0.10f, 0.10f);
            break;
        case Swatch::Teeth:
            c = Vec3(0.97f, 0.95f, 0.90f);
            break;
        case Swatch::EarInner:
            c = t.skin * Vec3(0.86f, 0.70f, 0.66f);
            break;
        case Swatch::Nostril:
            c = t.skin * Vec3(0.45f, 0.32f, 0.30f);
            break;
        case Swatch::IrisRing:
            // The dark rim round the iris that makes an eye read at a distance.
            c = t.iris * 0.38f;
            break;
        case Swatch::Count:
            break;
    }
    return Vec4(c, 1.0f);
}

std::shared_ptr<host::Texture> SkinPalette::MakeTexture(int tone) {
    auto texture = std::make_shared<host::Texture>(kSide, kSide);
    texture->name = "Face Palette " + std::to_string(tone);
    auto& px = texture->pixels();
    for (int i = 0; i < static_cast<int>(Swatch::Count); ++i) {
        const Vec4 c = Color(tone, static_cast<Swatch>(i));
        // Rows run from the bottom up, as texture coordinates do.
        const size_t at = static_cast<size_t>((i / kSide) * kSide + i % kSide) * 4;
        for (int k = 0; k < 4; ++k)
            px[at + static_cast<size_t>(k)] =
                static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
    }
    texture->Apply();
    return texture;
}

}  // namespace content
