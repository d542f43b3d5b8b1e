#include "content/look/MaterialLibrary.h"

#include <cassert>
#include <string>

#include "content/Palette.h"
#include "content/look/SkinPalette.h"
#include "content/look/StyleCatalog.h"
#include "host/Material.h"

namespace content {
namespace {

using host::Vec4;

const Vec4 kNaturalLong(0.23f, 0.15f, 0.10f, 1.0f);
const Vec4 kNaturalShort(0.34f, 0.25f, 0.19f, 1.0f);
// Ginger red, golden blond, ocean blue and violet.
const Vec4 kDyes[MaterialLibrary::kDyeCount] = {{0.80f, 0.26f, 0.12f, 1.0f},
                                                {0.93f, 0.76f, 0.32f, 1.0f},
                                                {0.18f, 0.42f, 0.86f, 1.0f},
                                                {0.56f, 0.26f, 0.76f, 1.0f}};

class Registrar {
public:
    explicit Registrar(host::Resources& resources) : resources_(resources) {}

    std::shared_ptr<host::Material> Add(const std::string& path, const char* shader,
                                        const Vec4& color, float gloss = -1.0f) {
        auto m = host::Material::Make(path.substr(path.find('/') + 1), shader);
        m->SetColor(color);
        if (gloss >= 0.0f) m->SetFloat("_Glossiness", gloss);
        resources_.Register(path, m);
        return m;
    }
    void Pieces(const std::string& path, const Vec4& color, float length) {
        Add(path, "Hair", color)->SetFloat("_Length", length);
    }

private:
    host::Resources& resources_;
};

// A short piece shows more skin through it, so it reads lighter than a long one.
Vec4 Lighter(const Vec4& c) {
    return Vec4(glm::mix(glm::vec3(c), glm::vec3(0.85f, 0.72f, 0.62f), 0.2f), 1.0f);
}

}  // namespace

host::Vec4 MaterialLibrary::Dye(int n) {
    assert(n >= 1 && n <= kDyeCount);
    return kDyes[n - 1];
}

void MaterialLibrary::Register(host::Resources& resources) {
    Registrar r(resources);
    for (int tone = 1; tone <= SkinPalette::kToneCount; ++tone) {
        auto face = r.Add("Material/Face " + std::to_string(tone), "Lit", Vec4(1.0f), 0.25f);
        face->SetTexture("_MainTex", SkinPalette::MakeTexture(tone));
        // Skin is not plastic: light it scatters shows warm past the terminator, a little,
        // or it reads as a red patch on the cheek.
        face->SetColor("_Scatter", Vec4(0.13f, 0.045f, 0.025f, 1.0f));
    }

    const float beardShort = StyleCatalog::Find(StyleCatalog::kMediumBeard)->shortLength;
    const float smallShort = StyleCatalog::Find(StyleCatalog::kSmallBeard)->shortLength;
    const float hairShort = StyleCatalog::Find(StyleCatalog::kClassicHair)->shortLength;
    r.Pieces("Material/Beard", kNaturalLong, 1.0f);
    r.Pieces("Material/BeardShort", kNaturalShort, beardShort);
    r.Pieces("Material/BeardSmallShort", kNaturalShort, smallShort);
    r.Pieces("Material/Hair", kNaturalLong * Vec4(0.9f, 0.9f, 0.9f, 1.0f), 1.0f);
    r.Pieces("Material/HairShort", kNaturalShort, hairShort);
    for (int n = 1; n <= kDyeCount; ++n) {
        const Vec4 dye = Dye(n);
        const std::string number = " " + std::to_string(n);
        r.Pieces("Material/Dye/LongBeard" + number, dye, 1.0f);
        r.Pieces("Material/Dye/ShortBeard" + number, Lighter(dye), beardShort);
        r.Pieces("Material/Dye/LongHair" + number, dye, 1.0f);
        r.Add("Material/DyeTip" + number, "Lit", dye, 0.6f);
    }

    r.Add("Material/Tool", "Lit", Vec4(1.0f), 0.6f);
    // The room is flat boards and panels: lit at its corners it looks the same and costs a
    // software renderer far less, over most of the screen.
    r.Add("Material/Room", "Lit", Vec4(1.0f), 0.15f)->SetFloat("_VertexLit", 1.0f);
    r.Add("Material/Steel", "Lit", Palette::kSteel, 0.9f);
    r.Add("Material/Chrome", "Lit", Palette::kChrome, 1.0f);
    r.Add("Material/Plastic Black", "Lit", Palette::kPlasticBlack, 0.5f);
    r.Add("Material/Plastic White", "Lit", Palette::kPlasticWhite, 0.5f);
    r.Add("Material/Plastic Red", "Lit", Palette::kPlasticRed, 0.5f);
    r.Add("Material/Plastic Blue", "Lit", Palette::kPlasticBlue, 0.5f);

    const Vec4 cape(0.27f, 0.47f, 0.78f, 1.0f);
    r.Add("Material/Cloth", "Lit", cape, 0.1f)->SetColor("_Diffusecolor", cape);
    r.Add("Material/MirrorGlass", "Mirror", Vec4(0.92f, 0.95f, 1.0f, 1.0f));
    // The drop's own colours are its mesh's; a little see-through, no more, or the beard
    // behind greys it.
    r.Add("Material/WaterDrop", "Lit", Vec4(1.0f, 1.0f, 1.0f, 0.85f), 0.95f);
    r.Add("Material/Foam", "Lit", Vec4(0.97f, 0.97f, 0.96f, 1.0f), 0.05f);
    r.Add("Material/Scratch", "Unlit", Vec4(0.78f, 0.12f, 0.12f, 0.85f));
    r.Add("Material/HairFall", "Particle", kNaturalLong);
    r.Add("Material/Spray", "Particle", Vec4(0.85f, 0.93f, 1.0f, 0.5f));
}

}  // namespace content
