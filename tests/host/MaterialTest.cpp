/*
 * Checks how a material stores values by property name and how its shader decides which names it
 * offers. A new material starts from its shader's values, setters then override them, and a clone
 * carries on from there by itself. Offering a name and holding a value under it are separate
 * matters, which several tests pin down. The last test covers the render texture, a possible value
 * of a texture property.
 */
#include <gtest/gtest.h>

#include "host/Material.h"
#include "host/RenderTexture.h"
#include "host/Shader.h"

using namespace host;

TEST(MaterialTest, BuiltinShadersOfferTheirPropertiesAndNothingElse) {
    struct Case {
        const char* shader;
        const char* property;
        bool offered;
    };
    const Case cases[] = {
        {"Mirror", "_ReflectionTex", true}, {"Lit", "_ReflectionTex", false},
        {"Lit", "_Diffusecolor", true},     {"Unlit", "_Diffusecolor", false},
        {"Hair", "_Length", true},          {"Particle", "_Color", true},
        {"UI", "_MainTex", true},           {"NoSuchShader", "_Color", false},
    };
    for (const Case& c : cases) {
        auto m = Material::Make("m", c.shader);
        EXPECT_EQ(m->HasProperty(c.property), c.offered) << c.shader << " / " << c.property;
        // An unknown shader name still yields a material with a shader of that name, one that
        // offers no "_Color".
        EXPECT_EQ(m->shader().name(), c.shader);
    }
    // The direct lookup, unlike the material above, reports an unknown name with null.
    EXPECT_EQ(Shader::Builtin("NoSuchShader"), nullptr);
}

TEST(MaterialTest, StartsWithTheShaderValuesAndReadsUnsetNamesAsEmpty) {
    auto hair = Material::Make("short", "Hair");
    EXPECT_EQ(hair->color(), Vec4(1.0f));
    EXPECT_FLOAT_EQ(hair->GetFloat("_Length"), 1.0f);
    EXPECT_EQ(hair->GetTexture("_MainTex"), nullptr);
    // An unknown name reads as zero in all channels, unlike the main colour, which starts out
    // white.
    EXPECT_EQ(hair->GetColor("_Nothing"), Vec4(0.0f));
    EXPECT_FLOAT_EQ(hair->GetFloat("_Nothing"), 0.0f);

    // A material without a shader must still answer queries: with no starting values to draw on,
    // even the main colour reads as zero.
    Material bare("bare", nullptr);
    EXPECT_FALSE(bare.HasProperty("_Color"));
    EXPECT_EQ(bare.color(), Vec4(0.0f));
}

TEST(MaterialTest, MainColourAndNamedColoursAreSeparateValues) {
    auto cloth = Material::Make("cloth", "Lit");
    const Vec4 red(0.8f, 0.1f, 0.1f, 1.0f);
    const Vec4 blue(0.1f, 0.1f, 0.9f, 1.0f);
    cloth->SetColor(red);
    cloth->SetColor("_Diffusecolor", blue);
    EXPECT_EQ(cloth->color(), red);
    // The unnamed setter writes to "_Color", so both ways of reading give red, and blue stays
    // under its own name.
    EXPECT_EQ(cloth->GetColor("_Color"), red);
    EXPECT_EQ(cloth->GetColor("_Diffusecolor"), blue);
    cloth->SetFloat("_Glossiness", 0.75f);
    EXPECT_FLOAT_EQ(cloth->GetFloat("_Glossiness"), 0.75f);
}

TEST(MaterialTest, AValueUnderANameTheShaderLacksIsKeptButNotOffered) {
    auto unlit = Material::Make("u", "Unlit");
    unlit->SetColor("_Diffusecolor", Vec4(0.5f));
    EXPECT_FALSE(unlit->HasProperty("_Diffusecolor"));
    EXPECT_EQ(unlit->GetColor("_Diffusecolor"), Vec4(0.5f));
}

TEST(MaterialTest, TexturePropertiesHoldAPictureOrARenderTarget) {
    auto mirror = Material::Make("mirror", "Mirror");
    auto target = std::make_shared<RenderTexture>(256, 256, 16);
    mirror->SetTexture("_ReflectionTex", target);
    EXPECT_EQ(mirror->GetRenderTexture("_ReflectionTex"), target);
    // Read as a plain texture, a render target gives its colour picture, so a reader need not know
    // which kind was set.
    EXPECT_EQ(mirror->GetTexture("_ReflectionTex"), target->colorTexture());

    auto picture = std::make_shared<Texture>(4, 4);
    mirror->SetTexture("_ReflectionTex", picture);
    EXPECT_EQ(mirror->GetTexture("_ReflectionTex"), picture);
    // A property holds one value at a time, so setting a picture must also clear the target.
    EXPECT_EQ(mirror->GetRenderTexture("_ReflectionTex"), nullptr)
        << "the picture replaced the target";
}

TEST(MaterialTest, ACloneChangesIndependentlyOfItsOriginal) {
    auto original = Material::Make("face", "Lit");
    original->SetColor(Vec4(0.2f));
    auto copy = original->Clone();
    copy->SetColor(Vec4(0.9f));
    copy->name = "face copy";
    EXPECT_EQ(original->color(), Vec4(0.2f));
    EXPECT_EQ(copy->color(), Vec4(0.9f));
    EXPECT_EQ(original->name, "face");
    // The clone has the same shader, so it offers the same names.
    EXPECT_TRUE(copy->HasProperty("_Diffusecolor"));
}

TEST(MaterialTest, RenderTextureKeepsItsSizeDepthAndAColourPictureOfThatSize) {
    RenderTexture rt(256, 128, 16);
    EXPECT_EQ(rt.width(), 256);
    EXPECT_EQ(rt.height(), 128);
    EXPECT_EQ(rt.depthBits(), 16);
    EXPECT_EQ(rt.colorTexture()->width(), 256);
    EXPECT_EQ(rt.colorTexture()->height(), 128);

    // Sizes below 1 are raised to 1 and a negative depth becomes 0, so even this target has a
    // picture of valid size.
    RenderTexture degenerate(0, -5, -1);
    EXPECT_EQ(degenerate.width(), 1);
    EXPECT_EQ(degenerate.height(), 1);
    EXPECT_EQ(degenerate.depthBits(), 0);
}
