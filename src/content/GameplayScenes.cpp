#include "content/GameplayScenes.h"

#include "content/GameplaySceneBuilder.h"
#include "content/GameplaySceneTable.h"
#include "host/World.h"

namespace content {

void RegisterGameplayScenes(host::World& world) {
    for (const GameplaySceneSpec& spec : GameplaySceneTable::All()) {
        world.RegisterScene(spec.name, [&spec](host::Scene& scene, host::World& w) {
            GameplaySceneBuilder(scene, w, spec).Build();
        });
    }
}

}  // namespace content
