/*
 * Loads materials by path after registering the material library and checks what drawing depends
 * on: shaders, piece lengths, palettes and colours. GoogleTest builds a new fixture for each test,
 * so every test registers the library into resources of its own and none sees materials loaded by
 * another.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/look/MaterialLibrary.h"
#include "content/look/StyleCatalog.h"
#include "host/Log.h"
#include "host/Material.h"
#include "host/Resources.h"

namespace {

class Materials : public testing::Test {
protected:
    void SetUp() override { content::MaterialLibrary::Register(resources); }
    // Reports a path that loads nothing, but still returns the null pointer, so a failure here
    // does not end the test by itself.
    std::shared_ptr<host::Material> Get(const std::string& path) {
        auto m = resources.Load<host::Material>(path);
        EXPECT_NE(m, nullptr) << path;
        return m;
    }

    // Members are built in the order they are declared, so the log has to stand before the
    // resources that are constructed with it.
    host::Log log;
    host::Resources resources{".", log};
};

TEST_F(Materials, ThreeFaceTonesShareTheShaderAndDifferInTheirPalette) {
    std::vector<std::shared_ptr<host::Texture>> palettes;
    for (int n = 1; n <= 3; ++n) {
        // The face component builds this path with a space before the number.
        auto face = Get("Material/Face " + std::to_string(n));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->shader().name(), "Lit");
        ASSERT_NE(face->GetTexture("_MainTex"), nullptr);
        palettes.push_back(face->GetTexture("_MainTex"));
    }
    // This compares the pixels themselves, so two separate textures with the same content would
    // fail.
    EXPECT_NE(palettes[0]->pixels(), palettes[1]->pixels());
    EXPECT_NE(palettes[1]->pixels(), palettes[2]->pixels());
    // Null is the expected result here, so the load bypasses Get, which would count it as a
    // failure.
    EXPECT_EQ(resources.Load<host::Material>("Material/Face 4"), nullptr);
}

TEST_F(Materials, TrimmedPiecesAreDrawnShorterThanLongOnes) {
    for (const content::PieceStyle& style : content::StyleCatalog::All()) {
        SCOPED_TRACE(style.name);
        auto longer = Get(style.longMaterial);
        auto shorter = Get(style.shortMaterial);
        ASSERT_TRUE(longer && shorter);
        EXPECT_EQ(longer->shader().name(), "Hair");
        EXPECT_EQ(shorter->shader().name(), "Hair");
        ASSERT_TRUE(shorter->HasProperty("_Length"));
        EXPECT_FLOAT_EQ(longer->GetFloat("_Length"), 1.0f);
        EXPECT_FLOAT_EQ(shorter->GetFloat("_Length"), style.shortLength);
        // Long pieces have length 1, so a trimmed one must be drawn at less than three fifths of
        // that.
        EXPECT_LT(style.shortLength, 0.6f);
    }
}

TEST_F(Materials, FourDyesForEveryPieceKindAndBrushTip) {
    for (int n = 1; n <= content::MaterialLibrary::kDyeCount; ++n) {
        // The leading space is part of the path: n = 1 gives "Material/Dye/LongBeard 1".
        const std::string number = " " + std::to_string(n);
        auto longBeard = Get("Material/Dye/LongBeard" + number);
        auto shortBeard = Get("Material/Dye/ShortBeard" + number);
        auto longHair = Get("Material/Dye/LongHair" + number);
        auto tip = Get("Material/DyeTip" + number);
        ASSERT_TRUE(longBeard && shortBeard && longHair && tip);
        EXPECT_LT(shortBeard->GetFloat("_Length"), longBeard->GetFloat("_Length"));
        // Converting to vec3 drops alpha, so the brush tip must match its dye in red, green and
        // blue only.
        EXPECT_EQ(glm::vec3(tip->color()), glm::vec3(longBeard->color()));
    }
    // Dyes are told apart by colour.
    EXPECT_NE(Get("Material/Dye/LongBeard 1")->color(), Get("Material/Dye/LongBeard 2")->color());
    // A dye with the plain beard's colour would make no visible change.
    EXPECT_NE(Get("Material/Dye/LongBeard 1")->color(), Get("Material/Beard")->color());
}

TEST_F(Materials, ClothCanBeRecolouredAndTheRestExists) {
    auto cloth = Get("Material/Cloth");
    ASSERT_NE(cloth, nullptr);
    EXPECT_TRUE(cloth->HasProperty("_Diffusecolor"));
    for (const char* path :
         {"Material/Tool", "Material/Room", "Material/Steel", "Material/Chrome",
          "Material/MirrorGlass", "Material/WaterDrop", "Material/Foam",
          "Material/Scratch", "Material/HairFall", "Material/Spray", "Material/Plastic Black"})
        EXPECT_NE(resources.Load<host::Material>(path), nullptr) << path;
    EXPECT_EQ(Get("Material/MirrorGlass")->shader().name(), "Mirror");
}

}  // namespace
