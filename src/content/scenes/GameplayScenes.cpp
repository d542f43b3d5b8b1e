/*
 * Registers the texts, then one build callback for each row of the table.
 */
#include "content/scenes/GameplayScenes.h"

#include "content/scenes/GameplaySceneBuilder.h"
#include "content/scenes/GameplaySceneTable.h"
#include "content/ui/TextTable.h"
#include "host/World.h"

namespace content {

void RegisterGameplayScenes(host::World& world) {
    TextTable::Register(world);
    for (const GameplaySceneRow& row : GameplaySceneTable::All()) {
        // The callback keeps a reference to the row, which stays valid because the table is never
        // changed.
        world.RegisterSlicedScene(row.name, [&row](host::Scene& scene, host::World& w) {
            return GameplaySceneBuilder::Build(scene, w, row);
        });
    }
}

}  // namespace content
