#include "content/look/RoomMeshes.h"

#include <cmath>

#include "content/Palette.h"
#include "content/look/ModelKit.h"

namespace content {
namespace {

using host::Vec2;
using host::Vec3;
using host::Vec4;

const Vec4 kLabel(0.95f, 0.92f, 0.84f, 1.0f);
// Brighter than white light makes it, so the lamp's shade reads as lit from within.
const Vec4 kLampGlow(1.0f, 0.93f, 0.72f, 1.0f);

// Planks along Z in three alternating tones, with dark seams between them.
std::shared_ptr<host::Mesh> Floor() {
    ModelKit kit;
    const Vec4 tones[3] = {
        {0.60f, 0.40f, 0.24f, 1}, {0.55f, 0.36f, 0.21f, 1}, {0.65f, 0.45f, 0.28f, 1}};
    constexpr float kPlank = 0.15f;
    for (int i = 0; i < 40; ++i) {
        const float x = -3.0f + kPlank * (static_cast<float>(i) + 0.5f);
        // Plank ends are staggered so the floor does not read as stripes.
        const float split = -3.0f + std::fmod(1.3f * static_cast<float>(i * 7 % 11), 6.0f);
        const Vec4& tone = tones[i % 3];
        kit.Box(Vec3(x, -0.01f, 0.5f * (-3.0f + split)),
                Vec3(kPlank - 0.006f, 0.02f, split + 3.0f - 0.006f), tone);
        kit.Box(Vec3(x, -0.01f, 0.5f * (split + 3.0f)),
                Vec3(kPlank - 0.006f, 0.02f, 3.0f - split - 0.006f), tones[(i + 1) % 3]);
    }
    kit.Box(Vec3(0.0f, -0.025f, 0.0f), Vec3(6.0f, 0.02f, 6.0f), Vec4(0.25f, 0.15f, 0.08f, 1.0f));
    return kit.Build("Floor");
}

// Wallpaper stripes above a panelled dado, a chair rail and a skirting board.
std::shared_ptr<host::Mesh> Wall() {
    ModelKit kit;
    const Vec4 stripeA(0.84f, 0.88f, 0.76f, 1.0f), stripeB(0.55f, 0.68f, 0.55f, 1.0f);
    constexpr float kStripe = 0.12f;
    for (int i = 0; i < 50; ++i) {
        const float x = -3.0f + kStripe * (static_cast<float>(i) + 0.5f);
        kit.Panel(Vec3(x, 2.0f, 0.0f), Vec2(kStripe, 2.0f), i % 2 ? stripeB : stripeA);
    }
    kit.Panel(Vec3(0.0f, 0.5f, 0.0f), Vec2(6.0f, 1.0f), Palette::kPlankDark);
    for (int i = 0; i < 10; ++i) {
        const float x = -3.0f + 0.6f * (static_cast<float>(i) + 0.5f);
        kit.Box(Vec3(x, 0.55f, 0.01f), Vec3(0.48f, 0.6f, 0.02f), Palette::kPlankLight);
    }
    kit.Box(Vec3(0.0f, 1.0f, 0.02f), Vec3(6.0f, 0.05f, 0.04f), Palette::kPlankDark);
    kit.Box(Vec3(0.0f, 0.06f, 0.015f), Vec3(6.0f, 0.12f, 0.03f), Palette::kPlankDark);
    kit.Box(Vec3(0.0f, 2.97f, 0.03f), Vec3(6.0f, 0.06f, 0.06f), Palette::kWhite);
    return kit.Build("Wall");
}

std::shared_ptr<host::Mesh> Chair() {
    ModelKit kit;
    // Foot disc, pole and pump.
    kit.Lathe(Vec3(0.0f),
              {{0.0f, 0.0f},
               {0.30f, 0.0f},
               {0.30f, 0.03f},
               {0.12f, 0.06f},
               {0.05f, 0.08f},
               {0.05f, 0.08f},
               {0.05f, 0.38f},
               {0.09f, 0.42f},
               {0.0f, 0.44f}},
              Palette::kChrome, Vec3(0.0f), 28);
    kit.Rounded(Vec3(0.0f, 0.49f, 0.0f), Vec3(0.56f, 0.12f, 0.52f), 0.35f, Palette::kLeather);
    kit.Box(Vec3(0.0f, 0.43f, 0.0f), Vec3(0.5f, 0.03f, 0.46f), Palette::kChrome);
    // Back and headrest lean back a little.
    kit.Rounded(Vec3(0.0f, 0.86f, -0.26f), Vec3(0.52f, 0.68f, 0.12f), 0.35f, Palette::kLeather,
                Vec3(-10, 0, 0));
    kit.Rounded(Vec3(0.0f, 1.26f, -0.33f), Vec3(0.26f, 0.14f, 0.10f), 0.45f, Palette::kLeatherDark,
                Vec3(-10, 0, 0));
    kit.Box(Vec3(0.0f, 1.15f, -0.33f), Vec3(0.03f, 0.12f, 0.03f), Palette::kChrome,
            Vec3(-10, 0, 0));
    for (float s : {-1.0f, 1.0f}) {
        kit.Rounded(Vec3(s * 0.33f, 0.68f, 0.02f), Vec3(0.10f, 0.06f, 0.48f), 0.45f,
                    Palette::kLeatherDark);
        kit.Box(Vec3(s * 0.33f, 0.58f, 0.18f), Vec3(0.03f, 0.16f, 0.03f), Palette::kChrome);
        kit.Box(Vec3(s * 0.33f, 0.58f, -0.14f), Vec3(0.03f, 0.16f, 0.03f), Palette::kChrome);
    }
    kit.Box(Vec3(0.0f, 0.30f, 0.36f), Vec3(0.03f, 0.26f, 0.03f), Palette::kChrome, Vec3(35, 0, 0));
    kit.Rounded(Vec3(0.0f, 0.18f, 0.46f), Vec3(0.40f, 0.03f, 0.16f), 0.4f, Palette::kChrome);
    return kit.Build("Chair");
}

std::shared_ptr<host::Mesh> MirrorFrame() {
    ModelKit kit;
    constexpr float kW = 0.8f, kH = 1.0f, kBorder = 0.08f;
    for (float s : {-1.0f, 1.0f}) {
        kit.Rounded(Vec3(s * (kW + kBorder) * 0.5f, 0.0f, 0.0f),
                    Vec3(kBorder, kH + 2 * kBorder, 0.05f), 0.5f, Palette::kPlankDark);
        kit.Rounded(Vec3(0.0f, s * (kH + kBorder) * 0.5f, 0.0f),
                    Vec3(kW + 2 * kBorder, kBorder, 0.05f), 0.5f, Palette::kPlankDark);
        kit.Box(Vec3(s * (kW * 0.5f + 0.006f), 0.0f, 0.02f), Vec3(0.012f, kH + 0.024f, 0.02f),
                Palette::kBrass);
        kit.Box(Vec3(0.0f, s * (kH * 0.5f + 0.006f), 0.02f), Vec3(kW + 0.024f, 0.012f, 0.02f),
                Palette::kBrass);
    }
    kit.Ball(Vec3(0.0f, kH * 0.5f + kBorder, 0.01f), Vec3(0.05f, 0.05f, 0.03f), Palette::kBrass);
    return kit.Build("MirrorFrame");
}

// The mirror's glass: its surface in the XZ plane facing +Y, the axis a mirror reflects
// along, 0.8 x 1.0 m to fill the frame's opening (turn it upright with its +Y to the room).
std::shared_ptr<host::Mesh> MirrorGlass() {
    MeshBuilder b;
    b.AddSurface(1, 1, [](float u, float v, Vec3& p, Vec3& n) {
        p = Vec3((u - 0.5f) * 0.8f, 0.0f, (0.5f - v) * 1.0f);
        n = Vec3(0, 1, 0);
    });
    return b.Build("MirrorGlass");
}

// A bottle of tonic or lotion standing on y = 0.
void Bottle(ModelKit& kit, const Vec3& at, float height, const Vec4& glass, const Vec4& cap) {
    const float r = height * 0.22f;
    kit.Lathe(at,
              {{0.0f, 0.0f},
               {r, 0.0f},
               {r, height * 0.62f},
               {r * 0.45f, height * 0.8f},
               {r * 0.35f, height * 0.84f},
               {0.0f, height * 0.84f}},
              glass, Vec3(0.0f), 10);
    kit.Lathe(
        at + Vec3(0, height * 0.82f, 0),
        {{0.0f, 0.0f}, {r * 0.42f, 0.0f}, {r * 0.42f, height * 0.18f}, {0.0f, height * 0.18f}}, cap,
        Vec3(0.0f), 8);
    // A paper label round its belly.
    kit.Lathe(at + Vec3(0, height * 0.2f, 0), {{r * 1.02f, 0.0f}, {r * 1.02f, height * 0.28f}},
              kLabel, Vec3(0.0f), 10);
}

// A folded towel lying on y = 0, its fold toward +Z.
void Towel(ModelKit& kit, const Vec3& at, const Vec4& colour) {
    kit.Rounded(at + Vec3(0, 0.022f, 0), Vec3(0.2f, 0.044f, 0.16f), 0.3f, colour);
    kit.Box(at + Vec3(0, 0.022f, 0.081f), Vec3(0.19f, 0.006f, 0.002f),
            Vec4(Vec3(colour) * 0.85f, 1.0f));
}

// Two wooden boards on brackets, against a wall facing +Z, the lower board at y = 0:
// bottles of tonic, jars and a stack of folded towels.
std::shared_ptr<host::Mesh> Shelf() {
    ModelKit kit;
    for (int board = 0; board < 2; ++board) {
        const float y = 0.38f * static_cast<float>(board);
        kit.Box(Vec3(0.0f, y - 0.015f, 0.11f), Vec3(0.62f, 0.03f, 0.22f), Palette::kPlankLight);
        for (float s : {-1.0f, 1.0f})
            kit.Box(Vec3(s * 0.25f, y - 0.07f, 0.04f), Vec3(0.025f, 0.09f, 0.08f),
                    Palette::kPlankDark);
    }
    const Vec4 amber(0.72f, 0.38f, 0.10f, 1.0f), green(0.20f, 0.52f, 0.34f, 1.0f);
    const Vec4 blue(0.22f, 0.44f, 0.78f, 1.0f), rose(0.88f, 0.52f, 0.58f, 1.0f);
    Bottle(kit, Vec3(-0.24f, 0.0f, 0.11f), 0.2f, amber, Palette::kBrass);
    Bottle(kit, Vec3(-0.16f, 0.0f, 0.12f), 0.16f, green, Palette::kChrome);
    Bottle(kit, Vec3(-0.09f, 0.0f, 0.1f), 0.22f, blue, Vec4(0.1f, 0.1f, 0.12f, 1.0f));
    kit.Lathe(Vec3(0.0f, 0.0f, 0.12f), {{0.0f, 0.0f}, {0.04f, 0.0f}, {0.04f, 0.07f}, {0.0f, 0.07f}},
              Palette::kChrome, Vec3(0.0f), 12);
    Towel(kit, Vec3(0.17f, 0.0f, 0.11f), Vec4(0.95f, 0.95f, 0.93f, 1.0f));
    Towel(kit, Vec3(0.17f, 0.046f, 0.11f), Vec4(0.55f, 0.72f, 0.86f, 1.0f));
    Towel(kit, Vec3(0.17f, 0.092f, 0.11f), Vec4(0.95f, 0.95f, 0.93f, 1.0f));
    // The upper board: towels rolled, a jar of combs in blue disinfectant, perfume.
    for (int i = 0; i < 3; ++i)
        kit.Lathe(Vec3(-0.2f + 0.075f * static_cast<float>(i), 0.42f, 0.1f),
                  {{0.0f, -0.2f}, {0.035f, -0.2f}, {0.035f, 0.2f}, {0.0f, 0.2f}},
                  i == 1 ? rose : Vec4(0.96f, 0.95f, 0.92f, 1.0f), Vec3(90, 0, 0), 12);
    kit.Lathe(Vec3(0.08f, 0.38f, 0.11f),
              {{0.0f, 0.0f}, {0.045f, 0.0f}, {0.05f, 0.16f}, {0.0f, 0.16f}},
              Vec4(0.35f, 0.7f, 0.9f, 1.0f), Vec3(0.0f), 12);
    for (int i = 0; i < 3; ++i)
        kit.Box(Vec3(0.065f + 0.015f * static_cast<float>(i), 0.56f, 0.11f),
                Vec3(0.008f, 0.09f, 0.003f), Vec4(0.1f, 0.1f, 0.12f, 1.0f),
                Vec3(0, 0, -10.0f + 10.0f * static_cast<float>(i)));
    Bottle(kit, Vec3(0.2f, 0.38f, 0.1f), 0.14f, rose, Palette::kBrass);
    return kit.Build("Shelf");
}

// A framed poster on a wall facing +Z, 0.5 x 0.7 m, centred: a barber's advertisement of a
// smart haircut, a banner and stars, in the shop's warm colours.
std::shared_ptr<host::Mesh> Poster() {
    ModelKit kit;
    kit.Box(Vec3(0.0f, 0.0f, 0.01f), Vec3(0.54f, 0.74f, 0.02f), Palette::kPlankDark);
    kit.Panel(Vec3(0.0f, 0.0f, 0.021f), Vec2(0.48f, 0.68f), Vec4(0.95f, 0.88f, 0.70f, 1.0f));
    kit.Panel(Vec3(0.0f, 0.24f, 0.022f), Vec2(0.44f, 0.12f), Vec4(0.72f, 0.16f, 0.14f, 1.0f));
    kit.Panel(Vec3(0.0f, 0.24f, 0.023f), Vec2(0.34f, 0.03f), Vec4(0.98f, 0.92f, 0.8f, 1.0f));
    // A profile of a man with a quiff and a trim beard.
    const Vec4 skin(0.92f, 0.72f, 0.56f, 1.0f), hair(0.22f, 0.14f, 0.09f, 1.0f);
    kit.Ball(Vec3(0.0f, -0.02f, 0.022f), Vec3(0.1f, 0.13f, 0.002f), skin, 20);
    kit.Ball(Vec3(0.0f, 0.08f, 0.024f), Vec3(0.11f, 0.05f, 0.002f), hair, 20);
    kit.Ball(Vec3(0.0f, -0.1f, 0.024f), Vec3(0.08f, 0.05f, 0.002f), hair, 20);
    kit.Panel(Vec3(0.0f, -0.25f, 0.022f), Vec2(0.4f, 0.06f), Vec4(0.2f, 0.36f, 0.6f, 1.0f));
    for (float s : {-1.0f, 1.0f})
        kit.Ball(Vec3(s * 0.17f, 0.08f, 0.024f), Vec3(0.02f, 0.02f, 0.002f), Palette::kBrass, 5);
    return kit.Build("Poster");
}

// A brass wall lamp with a glowing shade, its foot against a wall facing +Z.
std::shared_ptr<host::Mesh> Lamp() {
    ModelKit kit;
    kit.Lathe(Vec3(0.0f), {{0.0f, 0.0f}, {0.05f, 0.0f}, {0.05f, 0.015f}, {0.0f, 0.015f}},
              Palette::kBrass, Vec3(90, 0, 0), 12);
    kit.Tube({{0.0f, 0.0f, 0.01f}, {0.0f, 0.05f, 0.1f}, {0.0f, 0.1f, 0.14f}},
             {0.008f, 0.008f, 0.008f}, Palette::kBrass);
    kit.Lathe(Vec3(0.0f, 0.04f, 0.14f),
              {{0.0f, 0.0f}, {0.09f, 0.0f}, {0.05f, 0.12f}, {0.0f, 0.12f}}, kLampGlow, Vec3(0.0f),
              16);
    return kit.Build("Lamp");
}

// A window with a white frame and panes of daylight, against a wall facing +Z, 0.9 x 1.2 m.
std::shared_ptr<host::Mesh> Window() {
    ModelKit kit;
    kit.Panel(Vec3(0.0f, 0.0f, 0.005f), Vec2(0.84f, 1.14f), Vec4(0.78f, 0.9f, 1.0f, 1.0f));
    kit.Panel(Vec3(0.0f, -0.3f, 0.006f), Vec2(0.84f, 0.5f), Vec4(0.62f, 0.8f, 0.6f, 1.0f));
    const Vec4 frame(0.96f, 0.95f, 0.92f, 1.0f);
    for (float s : {-1.0f, 1.0f}) {
        kit.Box(Vec3(s * 0.45f, 0.0f, 0.02f), Vec3(0.06f, 1.26f, 0.05f), frame);
        kit.Box(Vec3(0.0f, s * 0.6f, 0.02f), Vec3(0.96f, 0.06f, 0.05f), frame);
    }
    kit.Box(Vec3(0.0f, 0.0f, 0.02f), Vec3(0.03f, 1.2f, 0.03f), frame);
    kit.Box(Vec3(0.0f, 0.1f, 0.02f), Vec3(0.9f, 0.03f, 0.03f), frame);
    kit.Box(Vec3(0.0f, -0.64f, 0.06f), Vec3(1.0f, 0.03f, 0.12f), frame);
    return kit.Build("Window");
}

// A wooden bench 1 m wide for the waiting customer, its seat top at y = 0.45, facing +Z.
std::shared_ptr<host::Mesh> Bench() {
    ModelKit kit;
    for (int i = 0; i < 3; ++i)
        kit.Rounded(Vec3(0.0f, 0.43f, -0.12f + 0.12f * static_cast<float>(i)),
                    Vec3(1.0f, 0.04f, 0.11f), 0.3f,
                    i == 1 ? Palette::kPlankDark : Palette::kPlankLight);
    for (float s : {-1.0f, 1.0f}) {
        kit.Box(Vec3(s * 0.44f, 0.21f, 0.0f), Vec3(0.05f, 0.42f, 0.34f), Palette::kPlankDark);
        kit.Rounded(Vec3(s * 0.44f, 0.58f, 0.0f), Vec3(0.06f, 0.04f, 0.36f), 0.4f,
                    Palette::kPlankLight);
        kit.Box(Vec3(s * 0.44f, 0.51f, 0.1f), Vec3(0.03f, 0.12f, 0.03f), Palette::kPlankDark);
    }
    kit.Rounded(Vec3(0.0f, 0.7f, -0.17f), Vec3(1.0f, 0.3f, 0.04f), 0.3f, Palette::kPlankLight,
                Vec3(-8, 0, 0));
    return kit.Build("Bench");
}

// The door behind the barber, seen in the mirror: panelled wood with a brass handle and a
// glass pane, 0.9 x 2.1 m, its foot at y = 0, against a wall facing +Z.
std::shared_ptr<host::Mesh> Door() {
    ModelKit kit;
    kit.Box(Vec3(0.0f, 1.05f, 0.02f), Vec3(0.9f, 2.1f, 0.04f), Palette::kPlankLight);
    kit.Panel(Vec3(0.0f, 1.55f, 0.041f), Vec2(0.6f, 0.7f), Vec4(0.78f, 0.9f, 1.0f, 1.0f));
    for (int i = 0; i < 2; ++i)
        kit.Box(Vec3(0.0f, 0.4f + 0.45f * static_cast<float>(i), 0.045f), Vec3(0.6f, 0.34f, 0.01f),
                Palette::kPlankDark);
    kit.Box(Vec3(0.0f, 1.05f, 0.0f), Vec3(1.04f, 2.22f, 0.03f), Palette::kWhite);
    kit.Ball(Vec3(0.34f, 1.0f, 0.07f), Vec3(0.03f), Palette::kBrass, 10);
    return kit.Build("Door");
}

// A cape fastened round the neck, falling over shoulders and lap.
std::shared_ptr<host::Mesh> Cloth() {
    ModelKit kit;
    kit.Lathe(Vec3(0.0f, -0.80f, -0.02f),
              {{0.30f, 0.0f},
               {0.33f, 0.25f},
               {0.31f, 0.45f},
               {0.26f, 0.58f},
               {0.17f, 0.64f},
               {0.085f, 0.67f},
               {0.058f, 0.675f},
               {0.058f, 0.675f},
               {0.052f, 0.67f}},
              Palette::kWhite, Vec3(0.0f), 40);
    kit.Ring(Vec3(0.0f, -0.123f, -0.02f), 0.058f, 0.008f, Palette::kWhite);
    return kit.Build("Cloth");
}

std::shared_ptr<host::Mesh> Torso() {
    ModelKit kit;
    const Vec4 shirt(0.30f, 0.42f, 0.62f, 1.0f), trousers(0.22f, 0.22f, 0.26f, 1.0f);
    const Vec4 skin(0.90f, 0.70f, 0.56f, 1.0f);
    kit.Lathe(Vec3(0.0f, -0.16f, -0.02f),
              {{0.0f, 0.0f}, {0.05f, 0.0f}, {0.05f, 0.05f}, {0.0f, 0.05f}}, skin);
    kit.Rounded(Vec3(0.0f, -0.36f, -0.03f), Vec3(0.40f, 0.42f, 0.24f), 0.5f, shirt);
    kit.Rounded(Vec3(0.0f, -0.60f, 0.08f), Vec3(0.38f, 0.16f, 0.42f), 0.5f, trousers);
    for (float s : {-1.0f, 1.0f}) {
        kit.Tube(
            {{s * 0.20f, -0.24f, -0.03f}, {s * 0.23f, -0.40f, 0.02f}, {s * 0.17f, -0.38f, 0.20f}},
            {0.05f, 0.045f, 0.04f}, shirt);
        kit.Ball(Vec3(s * 0.15f, -0.36f, 0.25f), Vec3(0.04f, 0.035f, 0.045f), skin);
        // Shins down from the knees to shoes on the floor 1.1 m below the eyes.
        kit.Tube({{s * 0.1f, -0.6f, 0.26f}, {s * 0.1f, -0.85f, 0.3f}, {s * 0.1f, -1.04f, 0.3f}},
                 {0.055f, 0.048f, 0.045f}, trousers);
        kit.Rounded(Vec3(s * 0.1f, -1.08f, 0.34f), Vec3(0.1f, 0.06f, 0.22f), 0.5f,
                    Vec4(0.2f, 0.12f, 0.07f, 1.0f));
    }
    return kit.Build("Torso");
}

// Two pages with a headline, a picture and columns of text lines.
std::shared_ptr<host::Mesh> Newspaper() {
    ModelKit kit;
    const Vec4 paper(0.93f, 0.91f, 0.85f, 1.0f), ink(0.35f, 0.35f, 0.37f, 1.0f);
    for (float s : {-1.0f, 1.0f}) {
        const float cx = s * 0.19f;
        kit.Box(Vec3(cx, -0.22f, 0.24f), Vec3(0.37f, 0.48f, 0.004f), paper, Vec3(0, -s * 8.0f, 0));
        kit.Panel(Vec3(cx, -0.03f, 0.245f), Vec2(0.30f, 0.045f), Vec4(0.15f, 0.15f, 0.17f, 1.0f));
        kit.Panel(Vec3(cx - 0.07f, -0.12f, 0.245f), Vec2(0.14f, 0.10f),
                  Vec4(0.55f, 0.57f, 0.60f, 1.0f));
        for (int col = 0; col < 3; ++col)
            for (int line = 0; line < 14; ++line) {
                const float x = cx - 0.1f + 0.1f * static_cast<float>(col);
                const float y = -0.19f - 0.019f * static_cast<float>(line);
                if (col == 0 && line < 1) continue;
                kit.Panel(Vec3(x, y, 0.245f), Vec2(0.085f, 0.006f), ink);
            }
    }
    return kit.Build("Newspaper");
}

}  // namespace

MeshFactory::MeshMap RoomMeshes::MakeAll() {
    return {
        {"Mesh/Room/Floor", Floor()},
        {"Mesh/Room/Wall", Wall()},
        {"Mesh/Room/Chair", Chair()},
        {"Mesh/Room/MirrorFrame", MirrorFrame()},
        {"Mesh/Room/MirrorGlass", MirrorGlass()},
        {"Mesh/Room/Shelf", Shelf()},
        {"Mesh/Room/Poster", Poster()},
        {"Mesh/Room/Lamp", Lamp()},
        {"Mesh/Room/Window", Window()},
        {"Mesh/Room/Bench", Bench()},
        {"Mesh/Room/Door", Door()},
        {"Mesh/Cloth", Cloth()},
        {"Mesh/Torso", Torso()},
        {"Mesh/Newspaper", Newspaper()},
    };
}

}  // namespace content
