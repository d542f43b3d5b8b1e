#pragma once
// A window on a (virtual) display, a world attached to it, and the drawn screen read back at
// the end of a frame through the screen capture, as the game reads it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "host/Camera.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/SceneObject.h"
#include "host/Texture.h"
#include "host/World.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/XvfbDisplay.h"

namespace desktop_test {

using Rgb = std::array<int, 3>;

class DrawingFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    // The 3D scene at the window's full resolution unless a test asks for less, so that
    // pixels land exactly where the camera's projection says.
    virtual float SceneScale() const { return 1.0f; }
    void TearDown() override;

    // Runs one frame and returns what it drew. With QV_TEST_PICTURES naming a folder, the
    // picture is also written there, to look at.
    std::shared_ptr<host::Texture> DrawFrame();
    void Save(const host::Texture& picture, const std::string& folder);
    static Rgb Pixel(const host::Texture& picture, int x, int y);
    // Pixels of the picture inside [x0, x1) x [y0, y1) whose channels are all near `color`.
    static int CountNear(const host::Texture& picture, int x0, int y0, int x1, int y1,
                         const Rgb& color, int tolerance = 40);
    // Whether a pixel is of one channel's hue (0 red, 1 green, 2 blue), however dark: the
    // smoothed edge of a red shape on black still counts as red. And how many pixels are.
    static bool Tinted(const Rgb& pixel, int channel);
    static int CountTinted(const host::Texture& picture, int channel);

    // A camera at `position` looking along +z, clearing to `background`.
    host::Camera& MakeCamera(const host::Vec3& position, const host::Vec4& background);
    // A square of side `size` in the z = 0 plane of its object, seen from -z (or from +z).
    static std::shared_ptr<host::Mesh> Square(float size, bool facesMinusZ = true);
    static std::shared_ptr<host::Material> Unlit(const host::Vec4& color);
    host::SceneObject& MakeSquare(const host::Vec3& position, float size,
                                  std::shared_ptr<host::Material> material,
                                  bool facesMinusZ = true);

    static std::unique_ptr<XvfbDisplay>& display();

    host::World world;
    desktop::DesktopBackend backend;
    int saved_ = 0;
};

}  // namespace desktop_test
