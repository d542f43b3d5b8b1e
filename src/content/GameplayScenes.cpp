/*
 * Registers one scene per table row; each builder keeps a reference to its row, so the rows must
 * outlive the registrations.
 */
#include "content/GameplayScenes.h"

#include "content/GameplaySceneBuilder.h"
#include "content/GameplaySceneTable.h"
#include "host/World.h"

namespace content {

void RegisterGameplayScenes(host::World& world) {
    for (const GameplaySceneRow& row : GameplaySceneTable::All()) {
        world.RegisterScene(row.name, [&row](host::Scene& scene, host::World& w) {
            GameplaySceneBuilder(scene, w, row).Build();
        });
    }
}

}  // namespace content
