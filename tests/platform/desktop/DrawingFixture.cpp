/*
 * Gives drawing tests a window on a virtual X display, small helpers to build a scene, and ways to
 * read back what was drawn. The display is created once per suite, while each test opens its own
 * backend and attaches its own world. DrawFrame runs one frame and returns its picture, which the
 * pixel helpers then examine. Pictures are stored with the bottom row first.
 */
#include "platform/desktop/DrawingFixture.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "host/Routine.h"
#include "host/ScreenCapture.h"

namespace desktop_test {
namespace {

// Captures the screen in an end-of-frame routine: after the frame was drawn, before it is
// shown, the way the game takes its pictures.
class FrameGrab : public host::Component {
public:
    // Stays null until the routine has run, which is how DrawFrame notices a capture that never
    // happened.
    std::shared_ptr<host::Texture> picture;
    void Grab(int width, int height) { StartRoutine(Run(width, height)); }

private:
    host::Routine Run(int width, int height) {
        co_await host::EndOfFrame{};
        picture = world().Get<host::ScreenCapture>().CaptureScreen(width, height);
    }
};

}  // namespace

// Returns a reference to the pointer itself, so that suite set-up can fill it and tear-down can
// empty it.
std::unique_ptr<XvfbDisplay>& DrawingFixture::display() {
    static std::unique_ptr<XvfbDisplay> shared;
    return shared;
}

void DrawingFixture::SetUpTestSuite() {
    if (!display()) display() = std::make_unique<XvfbDisplay>();
}

void DrawingFixture::TearDownTestSuite() {
    display().reset();
}

void DrawingFixture::SetUp() {
    // Skipping leaves SetUp here with the backend unopened. TearDown still runs, so closing an
    // unopened backend has to be harmless.
    if (!display()->ready()) GTEST_SKIP() << "no display for drawing: " << display()->problem();
    desktop::DesktopBackend::Options options;
    options.sound = false;
    options.sceneScale = SceneScale();
    ASSERT_TRUE(backend.Open("Quenvale test", kWidth, kHeight, options)) << backend.error();
    backend.Attach(world);
}

void DrawingFixture::TearDown() {
    backend.Close();
}

std::shared_ptr<host::Texture> DrawingFixture::DrawFrame() {
    auto& grab = world.CreateObject("grab").AddComponent<FrameGrab>();
    // Started before the frame runs, so that the routine is already waiting when the frame ends.
    grab.Grab(kWidth, kHeight);
    backend.RunFrame(1.0f / 60.0f);
    // Takes a share of the picture before the object that holds it is destroyed.
    auto picture = grab.picture;
    world.Destroy(grab.object());
    EXPECT_TRUE(picture) << "the end-of-frame capture did not run";
    if (const char* folder = std::getenv("QV_TEST_PICTURES"); folder && picture)
        Save(*picture, folder);
    // A failed capture has already been reported, so the caller gets an empty texture of the
    // window's size and can read pixels without a null check.
    return picture ? picture : std::make_shared<host::Texture>(kWidth, kHeight);
}

void DrawingFixture::Save(const host::Texture& picture, const std::string& folder) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The counter separates several pictures from one test, as in Suite.Test-1.ppm and
    // Suite.Test-2.ppm.
    const std::string path = folder + "/" + test->test_suite_name() + "." + test->name() + "-" +
                             std::to_string(++saved_) + ".ppm";
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width() << " " << picture.height() << "\n255\n";
    // Rows are stored bottom first; the file wants the top first.
    for (int y = picture.height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb p = Pixel(picture, x, y);
            for (int c : p) out.put(static_cast<char>(c));
        }
}

// Rows follow one another without gaps: at width 320 with 4 channels, pixel (2, 1) starts at (320
// + 2) * 4 = 1288. Neither the position nor the channel count is checked, so x and y must lie
// inside the picture and it needs at least three channels.
Rgb DrawingFixture::Pixel(const host::Texture& picture, int x, int y) {
    const auto c = static_cast<size_t>(picture.channels());
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(picture.width()) + static_cast<size_t>(x)) *
        c;
    return {picture.pixels()[i], picture.pixels()[i + 1], picture.pixels()[i + 2]};
}

// Counts within x0 to x1 and y0 to y1, the upper ends excluded, after clipping to the picture.
// Each channel has to match by itself: for a value of 100 and a tolerance of 8, 92 to 108 pass.
int DrawingFixture::CountNear(const host::Texture& picture, int x0, int y0, int x1, int y1,
                              const Rgb& color, int tolerance) {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, picture.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, picture.width()); ++x) {
            const Rgb p = Pixel(picture, x, y);
            bool near = true;
            for (int k = 0; k < 3; ++k) near = near && std::abs(p[k] - color[k]) <= tolerance;
            n += near ? 1 : 0;
        }
    return n;
}

// The channel must reach 40, so that near-black does not count, and be more than twice each of the
// others. For red, (90, 44, 10) passes and (90, 45, 10) does not.
bool DrawingFixture::Tinted(const Rgb& p, int channel) {
    const int c = p[static_cast<size_t>(channel)];
    bool dominant = c >= 40;
    for (int k = 0; k < 3; ++k)
        if (k != channel) dominant = dominant && c > 2 * p[static_cast<size_t>(k)];
    return dominant;
}

int DrawingFixture::CountTinted(const host::Texture& picture, int channel) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) n += Tinted(Pixel(picture, x, y), channel);
    return n;
}

host::Camera& DrawingFixture::MakeCamera(const host::Vec3& position, const host::Vec4& background) {
    host::SceneObject& o = world.CreateObject("camera");
    o.SetPosition(position);
    auto& camera = o.AddComponent<host::Camera>();
    // Clearing to one plain colour gives every pixel that nothing covers a known value to compare
    // with.
    camera.clearFlags = host::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = background;
    return camera;
}

std::shared_ptr<host::Mesh> DrawingFixture::Square(float size, bool facesMinusZ) {
    auto mesh = std::make_shared<host::Mesh>();
    // Half the side, as the square is centred on its origin: size 2 spans -1 to 1.
    const float h = size * 0.5f;
    mesh->positions = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Corners turning counter-clockwise seen from the side the square faces.
    if (facesMinusZ)
        mesh->indices = {0, 3, 2, 0, 2, 1};
    else
        mesh->indices = {0, 1, 2, 0, 2, 3};
    // Normals are derived from the triangles, so positions and indices must be in place first. The
    // two index lists turn the same triangles in opposite directions, and the normals turn with
    // them.
    mesh->RecalculateNormals();
    mesh->Apply();
    return mesh;
}

std::shared_ptr<host::Material> DrawingFixture::Unlit(const host::Vec4& color) {
    auto m = host::Material::Make("unlit", "Unlit");
    m->SetColor(color);
    return m;
}

host::SceneObject& DrawingFixture::MakeSquare(const host::Vec3& position, float size,
                                              std::shared_ptr<host::Material> material,
                                              bool facesMinusZ) {
    host::SceneObject& o = world.CreateObject("square");
    o.SetPosition(position);
    // Each square gets a mesh of its own, but the material is shared with whoever else holds it,
    // so changing its colour later affects them all.
    o.AddComponent<host::MeshRenderer>(Square(size, facesMinusZ), std::move(material));
    return o;
}

}  // namespace desktop_test
