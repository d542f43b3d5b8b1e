// Interface pictures are painted once: when first asked for in a world a backend draws, when
// first drawn otherwise; a picture asked for twice is the same one. Asked for while a scene is
// built in a drawn world, the picture is handed to that scene to be painted ahead instead.
#include <gtest/gtest.h>

#include "content/pictures/PixelPainter.h"
#include "content/pictures/UiSprites.h"
#include "host/Scene.h"
#include "host/Sprite.h"
#include "host/Texture.h"
#include "host/World.h"

TEST(UiSprites, APictureIsPaintedOnceWhenAskedForInADrawnWorldOrElseWhenFirstDrawn) {
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn");
        host::World world;
        UiSprites sprites(world.resources(), drawn);
        int painted = 0;
        const auto paint = [&painted](PixelPainter& p) {
            ++painted;
            p.Fill([](host::Vec2) { return -1.0f; }, host::Vec4(1.0f, 0.0f, 0.0f, 1.0f));
        };
        const auto first = sprites.Cached("UI/Test", 4, 2, paint);
        EXPECT_EQ(painted, drawn ? 1 : 0);
        EXPECT_EQ(first->texture->painted(), drawn);
        EXPECT_EQ(sprites.Cached("UI/Test", 4, 2, paint), first);
        ASSERT_EQ(first->texture->pixels().size(), 32u);
        EXPECT_EQ(first->texture->pixels()[0], 255);
        EXPECT_EQ(first->texture->pixels()[1], 0);
        EXPECT_EQ(painted, 1);
    }
}

TEST(UiSprites, APictureAskedForWhileASceneIsBuiltIsHandedToItOnce) {
    host::World world;
    host::Scene scene("room");
    UiSprites sprites(world.resources(), true, &scene);
    int painted = 0;
    const auto paint = [&painted](PixelPainter&) { ++painted; };
    const auto first = sprites.Cached("UI/Test", 4, 2, paint);
    sprites.Cached("UI/Test", 4, 2, paint);
    EXPECT_EQ(painted, 0) << "the scene's builder paints nothing";
    ASSERT_EQ(scene.paintedAhead().size(), 1u);
    EXPECT_EQ(scene.paintedAhead()[0], first->texture);
    // Painted once (by a backend, say), a picture asked for again is not handed over again.
    first->texture->pixels();
    host::Scene next("next");
    UiSprites(world.resources(), true, &next).Cached("UI/Test", 4, 2, paint);
    EXPECT_TRUE(next.paintedAhead().empty());
    EXPECT_EQ(painted, 1);
}
