#include <gtest/gtest.h>

#include "host/Mesh.h"
#include "platform/desktop/DrawingFixture.h"
#include "platform/desktop/UvSphere.h"
#include "platform/shared/PlacedCopies.h"

namespace desktop_test {
namespace {

using PlacedCopiesTest = DrawingFixture;

std::vector<desktop::Placement> Row(int copies) {
    std::vector<desktop::Placement> row(static_cast<size_t>(copies));
    for (int i = 0; i < copies; ++i)
        row[static_cast<size_t>(i)].model[3] = host::Vec4(static_cast<float>(i), 0, 0, 1);
    return row;
}

// Two cameras that see the same copies draw one placed mesh; when one sees others, it gets
// its own and the other camera's mesh keeps what it holds.
TEST_F(PlacedCopiesTest, CamerasSeeingTheSameCopiesShareOnePlacedMesh) {
    desktop::GpuMesh tuft;
    tuft.Upload(*UvSphere(4, 6));
    ASSERT_TRUE(tuft.placeable());
    desktop::PlacedCopies placed;
    const std::vector<desktop::Placement> three = Row(3), two = Row(2);
    const std::vector<desktop::GpuMesh::Part> all{{&tuft, &three}}, fewer{{&tuft, &two}};

    const desktop::GpuMesh& reflected = placed.Get(1, nullptr, all, 1.0f);
    const desktop::GpuMesh& seen = placed.Get(0, nullptr, all, 1.0f);
    EXPECT_EQ(&seen, &reflected);
    EXPECT_EQ(seen.triangleCount(), 3 * tuft.triangleCount());

    const desktop::GpuMesh& narrowed = placed.Get(1, nullptr, fewer, 1.0f);
    EXPECT_NE(&narrowed, &seen);
    EXPECT_EQ(narrowed.triangleCount(), 2 * tuft.triangleCount());
    const desktop::GpuMesh& again = placed.Get(0, nullptr, all, 1.0f);
    EXPECT_EQ(&again, &seen);
    EXPECT_EQ(again.triangleCount(), 3 * tuft.triangleCount()) << "left as it was";
    // Stretched otherwise, the same copies are placed again.
    EXPECT_NE(&placed.Get(2, nullptr, all, 2.0f), &seen);
}

}  // namespace
}  // namespace desktop_test
