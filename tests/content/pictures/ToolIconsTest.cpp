// The tool bar and the shop show each tool by its own picture: a player looking for the
// shower must not find a second pair of scissors.
#include <gtest/gtest.h>

#include <map>

#include "content/pictures/UiIcons.h"
#include "content/pictures/UiSprites.h"
#include "content/scenes/ToolTable.h"
#include "core/Utility.h"
#include "host/Resources.h"
#include "host/Sprite.h"
#include "host/Texture.h"
#include "host/World.h"

TEST(ToolIcons, EveryToolHasAPictureOfItsOwnWithPaintOnIt) {
    host::World world;
    UiSprites sprites(world.resources());
    UiIcons icons(sprites);
    std::map<const host::Sprite*, std::string> seen;
    for (const ToolRow& row : ToolTable::All()) {
        const std::string name = Utility::ToolName(row.tool);
        SCOPED_TRACE(name);
        const auto icon = ToolTable::Icon(icons, row.tool);
        ASSERT_TRUE(icon && icon->texture);
        const auto [at, fresh] = seen.emplace(icon.get(), name);
        EXPECT_TRUE(fresh) << "the same picture as " << at->second;
        // At least a tenth of the picture is painted (opaque).
        const host::Texture& texture = *icon->texture;
        ASSERT_EQ(texture.channels(), 4);
        size_t painted = 0;
        for (size_t i = 3; i < texture.pixels().size(); i += 4)
            painted += texture.pixels()[i] > 200;
        EXPECT_GT(painted * 10, texture.pixels().size() / 4);
    }
    EXPECT_EQ(seen.size(), Utility::TOOL_COUNT - 1);
}
