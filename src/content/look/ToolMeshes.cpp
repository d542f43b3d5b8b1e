#include "content/look/ToolMeshes.h"

#include <cmath>

#include "content/Palette.h"
#include "content/look/ModelKit.h"

namespace content {
namespace {

using host::Vec2;
using host::Vec3;
using host::Vec4;

// A straight razor opened: the edge along X at the bottom, the handle rising to the right.
std::shared_ptr<host::Mesh> Razor(const std::string& name, const Vec4& handle, const Vec4& pin) {
    ModelKit p;
    p.Box(Vec3(0.0f, 0.011f, 0.0f), Vec3(0.07f, 0.018f, 0.0022f), Palette::kSteel);
    p.Box(Vec3(0.0f, 0.0015f, 0.0f), Vec3(0.07f, 0.003f, 0.0012f), Palette::kChrome);
    p.Box(Vec3(0.0f, 0.0195f, 0.0f), Vec3(0.07f, 0.002f, 0.0030f), Palette::kPlasticDark);
    p.Box(Vec3(0.039f, 0.014f, 0.0f), Vec3(0.012f, 0.009f, 0.003f), Palette::kSteel);
    p.Lathe(Vec3(0.044f, 0.016f, -0.003f),
            {{0.0f, 0.0f},
             {0.0025f, 0.0f},
             {0.0025f, 0.0f},
             {0.0025f, 0.006f},
             {0.0025f, 0.006f},
             {0.0f, 0.006f}},
            pin, Vec3(90, 0, 0), 10);
    p.Bar(Vec2(0.044f, 0.016f), Vec2(0.099f, 0.111f), 0.013f, 0.008f, handle, 0.0f, 0.4f);
    return p.Build(name);
}

// Body and a comb head over the blade; the guard's teeth face the skin.
std::shared_ptr<host::Mesh> Trimmer(const std::string& name, const Vec4& body, float guard) {
    ModelKit p;
    p.Rounded(Vec3(0.0f, 0.085f, 0.004f), Vec3(0.036f, 0.13f, 0.030f), 0.35f, body);
    p.Box(Vec3(0.0f, 0.146f, 0.004f), Vec3(0.033f, 0.006f, 0.026f), Palette::kChrome);
    p.Box(Vec3(0.0f, 0.013f, 0.004f), Vec3(0.038f, 0.016f, 0.026f), Palette::kPlasticDark);
    p.Box(Vec3(0.0f, 0.0025f, 0.004f), Vec3(0.036f, 0.005f, 0.022f), Palette::kChrome);
    for (int i = 0; i < 9; ++i) {
        const float x = -0.016f + 0.004f * static_cast<float>(i);
        p.Box(Vec3(x, 0.009f, -0.010f - guard * 0.5f), Vec3(0.0018f, 0.018f, 0.004f + guard),
              Palette::kPlasticBlack);
    }
    p.Lathe(Vec3(0.0f, 0.095f, -0.010f),
            {{0.0f, 0.0f},
             {0.005f, 0.0f},
             {0.005f, 0.0f},
             {0.005f, 0.003f},
             {0.005f, 0.003f},
             {0.0f, 0.003f}},
            Palette::kPlasticWhite, Vec3(-90, 0, 0), 14);
    return p.Build(name);
}

// Blades crossing at a pivot, tips at the origin, finger rings above.
std::shared_ptr<host::Mesh> Scissors(const std::string& name, float bladeLength,
                                     const Vec4& rings) {
    ModelKit p;
    const Vec2 pivot(0.0f, bladeLength);
    for (float s : {-1.0f, 1.0f}) {
        p.Bar(pivot, Vec2(s * 0.004f, 0.0f), 0.007f, 0.0022f, Palette::kSteel, s * 0.0012f, 0.3f);
        const Vec2 ring(s * 0.018f, bladeLength + 0.048f);
        p.Bar(pivot, ring - Vec2(0.0f, 0.010f), 0.006f, 0.004f, rings, s * 0.0012f, 0.4f);
        p.Ring(Vec3(ring, s * 0.0012f), 0.011f, 0.0028f, rings);
    }
    p.Ball(Vec3(pivot, -0.0025f), Vec3(0.0032f, 0.0032f, 0.0018f), Palette::kChrome);
    return p.Build(name);
}

// A comb's teeth hang from its spine down to the working point. The row starts just past
// the working point and runs toward the hand (the model's -x, the screen's right), so the
// teeth in the hair are the ones under the finger and the rest of the comb lies off to the
// side instead of across the face; a handled comb's handle carries on beyond the teeth.
std::shared_ptr<host::Mesh> Comb(const std::string& name, int teeth, float pitch, const Vec4& color,
                                 bool handle) {
    ModelKit p;
    const float width = pitch * static_cast<float>(teeth);
    // Where the row begins, on the far side of the working point from the hand.
    constexpr float kLead = 0.005f;
    const float middle = kLead - 0.5f * width;
    p.Rounded(Vec3(middle, 0.022f, 0.0f), Vec3(width + 0.006f, 0.012f, 0.0045f), 0.4f, color);
    for (int i = 0; i < teeth; ++i) {
        const float x = kLead - pitch * (static_cast<float>(i) + 0.5f);
        p.Box(Vec3(x, 0.009f, 0.0f), Vec3(pitch * 0.45f, 0.020f, 0.0032f), color);
    }
    if (handle) {
        constexpr float kHandle = 0.075f;
        const float from = kLead - width;
        p.Bar(Vec2(from + 0.004f, 0.022f), Vec2(from - kHandle, 0.024f), 0.010f, 0.0050f, color,
              0.0f, 0.45f);
    }
    return p.Build(name);
}

// A spray bottle hanging under its nozzle, which points at the face from the origin.
std::shared_ptr<host::Mesh> Lotion() {
    ModelKit p;
    p.Lathe(Vec3(0.0f, -0.14f, 0.010f),
            {{0.0f, 0.0f},
             {0.020f, 0.0f},
             {0.022f, 0.006f},
             {0.022f, 0.095f},
             {0.014f, 0.105f},
             {0.008f, 0.110f},
             {0.008f, 0.118f},
             {0.0f, 0.118f}},
            Vec4(0.25f, 0.60f, 0.62f, 1.0f));
    p.Lathe(Vec3(0.0f, -0.105f, 0.010f), {{0.0223f, 0.0f}, {0.0223f, 0.035f}},
            Palette::kPlasticWhite);
    p.Lathe(Vec3(0.0f, -0.022f, 0.010f),
            {{0.0f, 0.0f}, {0.009f, 0.0f}, {0.009f, 0.018f}, {0.006f, 0.028f}, {0.0f, 0.030f}},
            Palette::kPlasticWhite);
    p.Box(Vec3(0.0f, 0.0f, 0.004f), Vec3(0.005f, 0.005f, 0.010f), Palette::kPlasticWhite);
    return p.Build("SHAVING_LOTION");
}

std::shared_ptr<host::Mesh> Perfume() {
    ModelKit p;
    p.Rounded(Vec3(0.0f, -0.062f, 0.010f), Vec3(0.050f, 0.058f, 0.030f), 0.35f,
              Vec4(0.93f, 0.58f, 0.72f, 1.0f));
    p.Lathe(Vec3(0.0f, -0.034f, 0.010f),
            {{0.0f, 0.0f}, {0.008f, 0.0f}, {0.008f, 0.012f}, {0.0f, 0.012f}}, Palette::kBrass);
    p.Ball(Vec3(0.0f, -0.008f, 0.010f), Vec3(0.011f, 0.012f, 0.011f), Palette::kBrass);
    p.Box(Vec3(0.0f, 0.0f, 0.003f), Vec3(0.004f, 0.004f, 0.010f), Palette::kBrass);
    return p.Build("PERFUME");
}

// A round head facing the face, its handle rising behind it.
std::shared_ptr<host::Mesh> Shower() {
    ModelKit p;
    p.Lathe(Vec3(0.0f),
            {{0.0f, 0.0f},
             {0.034f, 0.0f},
             {0.034f, 0.0f},
             {0.036f, 0.006f},
             {0.030f, 0.016f},
             {0.012f, 0.026f},
             {0.012f, 0.026f},
             {0.0f, 0.026f}},
            Palette::kChrome, Vec3(90, 0, 0), 28);
    for (int ring = 0; ring < 3; ++ring) {
        const int count = ring == 0 ? 1 : ring * 7;
        for (int k = 0; k < count; ++k) {
            const float a = 2.0f * host::kPi * static_cast<float>(k) / static_cast<float>(count);
            const float r = 0.011f * static_cast<float>(ring);
            p.Ball(Vec3(r * std::cos(a), r * std::sin(a), -0.0004f),
                   Vec3(0.0022f, 0.0022f, 0.0008f), Palette::kPlasticDark, 6);
        }
    }
    p.Tube(
        {{0.0f, 0.0f, 0.024f}, {0.0f, 0.02f, 0.04f}, {0.0f, 0.07f, 0.052f}, {0.0f, 0.14f, 0.06f}},
        {0.010f, 0.010f, 0.011f, 0.012f}, Palette::kPlasticWhite);
    return p.Build("SHOWER");
}

std::shared_ptr<host::Mesh> Towel() {
    ModelKit p;
    p.Rounded(Vec3(0.0f, 0.035f, 0.0125f), Vec3(0.11f, 0.07f, 0.025f), 0.5f,
              Palette::kPlasticWhite);
    for (float y : {0.018f, 0.052f})
        p.Rounded(Vec3(0.0f, y, 0.0125f), Vec3(0.112f, 0.006f, 0.0262f), 0.5f,
                  Palette::kPlasticBlue);
    return p.Build("TOWEL");
}

std::shared_ptr<host::Mesh> FoamBrush() {
    ModelKit p;
    p.Lathe(Vec3(0.0f),
            {{0.0f, 0.0f},
             {0.010f, 0.003f},
             {0.015f, 0.012f},
             {0.014f, 0.030f},
             {0.011f, 0.036f},
             {0.0f, 0.036f}},
            Vec4(0.88f, 0.86f, 0.82f, 1.0f));
    p.Lathe(Vec3(0.0f, 0.034f, 0.0f),
            {{0.0f, 0.0f}, {0.0115f, 0.0f}, {0.0115f, 0.005f}, {0.0f, 0.005f}}, Palette::kChrome);
    p.Lathe(Vec3(0.0f, 0.039f, 0.0f),
            {{0.0f, 0.0f},
             {0.011f, 0.0f},
             {0.014f, 0.010f},
             {0.016f, 0.026f},
             {0.015f, 0.046f},
             {0.012f, 0.058f},
             {0.0f, 0.062f}},
            Palette::kHandleWood);
    return p.Build("FOAM_BRUSH");
}

std::shared_ptr<host::Mesh> Pencil() {
    ModelKit p;
    p.Lathe(Vec3(0.0f),
            {{0.0f, 0.0f}, {0.004f, 0.003f}, {0.005f, 0.008f}, {0.005f, 0.06f}, {0.0f, 0.06f}},
            Palette::kPlasticWhite, Vec3(0), 14);
    p.Lathe(Vec3(0.0f, 0.055f, 0.0f),
            {{0.0f, 0.0f}, {0.0065f, 0.0f}, {0.0065f, 0.045f}, {0.0045f, 0.05f}, {0.0f, 0.051f}},
            Palette::kPlasticBlue, Vec3(0), 14);
    p.Lathe(Vec3(0.0f, 0.058f, 0.0f), {{0.0067f, 0.0f}, {0.0067f, 0.004f}}, Palette::kChrome,
            Vec3(0), 14);
    return p.Build("HEMOSTATIC_PENCIL");
}

std::shared_ptr<host::Mesh> ColorBrush() {
    ModelKit p;
    p.Lathe(Vec3(0.0f, 0.018f, 0.0f),
            {{0.0f, 0.0f}, {0.0045f, 0.0f}, {0.0055f, 0.014f}, {0.0055f, 0.014f}, {0.0f, 0.014f}},
            Palette::kChrome, Vec3(0), 14);
    p.Lathe(Vec3(0.0f, 0.032f, 0.0f),
            {{0.0f, 0.0f},
             {0.0052f, 0.0f},
             {0.0062f, 0.03f},
             {0.0048f, 0.11f},
             {0.0035f, 0.135f},
             {0.0f, 0.138f}},
            Palette::kPlasticBlack, Vec3(0), 14);
    return p.Build("COLORTOOL");
}

// Bristles; drawn white so the tip material's dye is what shows.
std::shared_ptr<host::Mesh> ColorBrushTip() {
    ModelKit p;
    p.Lathe(Vec3(0.0f),
            {{0.0f, 0.0f}, {0.0025f, 0.003f}, {0.0046f, 0.011f}, {0.0047f, 0.020f}, {0.0f, 0.021f}},
            Palette::kPlasticWhite, Vec3(0), 14);
    return p.Build("COLORTOOL_Tip");
}

// Degrees each model is turned about the view axis once built, so that its handle reaches
// toward the hand that holds it, below and right of the working point on screen (the model's
// -x is the screen's right), instead of standing up over the customer's eyes. Razors and
// combs already lie across: a razor is turned over so its handle leans down to the hand; a
// comb rises a little toward the hand, so beside an eye it passes above it.
float HeldAngle(const std::string& name) {
    if (name.rfind("RAZOR", 0) == 0) return 180.0f;
    if (name.rfind("COMB", 0) == 0) return -20.0f;
    if (name == "TOWEL") return 0.0f;
    // A trimmer's long body lies more to the side, clear of the tool bar below it.
    if (name.rfind("TRIMMER", 0) == 0) return 125.0f;
    // A spray bottle is held upright-ish and aimed: its body reaches right and a little down
    // from the nozzle, beside the face and above the tool bar, not hanging upside down.
    if (name == "SHAVING_LOTION" || name == "PERFUME") return 290.0f;
    return 150.0f;
}

Vec3 TurnedForHand(const std::string& name, const Vec3& p) {
    const float a = glm::radians(HeldAngle(name));
    return Vec3(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z);
}

std::shared_ptr<host::Mesh> HeldInHand(std::shared_ptr<host::Mesh> mesh, const std::string& as) {
    for (Vec3& p : mesh->positions) p = TurnedForHand(as, p);
    for (Vec3& n : mesh->normals) n = TurnedForHand(as, n);
    mesh->Apply();
    return mesh;
}

}  // namespace

MeshFactory::MeshMap ToolMeshes::MakeAll() {
    MeshFactory::MeshMap out;
    auto add = [&out](std::shared_ptr<host::Mesh> mesh) {
        // The dye brush's tip is turned with the brush it sits on.
        const std::string as = mesh->name == "COLORTOOL_Tip" ? "COLORTOOL" : mesh->name;
        out["Mesh/Tool/" + mesh->name] = HeldInHand(mesh, as);
    };
    add(Razor("RAZOR_1", Palette::kPlasticBlack, Palette::kChrome));
    add(Razor("RAZOR_2", Palette::kHandleWood, Palette::kChrome));
    add(Razor("RAZOR_3", Palette::kIvory, Palette::kBrass));
    add(Trimmer("TRIMMER_1", Vec4(0.16f, 0.17f, 0.19f, 1.0f), 0.0f));
    add(Trimmer("TRIMMER_2", Palette::kPlasticBlue, 0.004f));
    add(Trimmer("TRIMMER_3", Palette::kPlasticRed, 0.008f));
    add(Scissors("SCISSOR", 0.060f, Palette::kPlasticBlack));
    add(Comb("COMB_1", 22, 0.005f, Palette::kPlasticBlack, false));
    add(Comb("COMB_2", 9, 0.0075f, Vec4(0.80f, 0.52f, 0.20f, 1.0f), true));
    add(Lotion());
    add(Shower());
    add(Towel());
    add(Perfume());
    add(Scissors("SCISSORFORBEARD", 0.045f, Palette::kBrass));
    add(ColorBrush());
    add(ColorBrushTip());
    add(Pencil());
    add(FoamBrush());
    return out;
}

}  // namespace content
