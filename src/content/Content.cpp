#include "content/Content.h"

#include "content/Assets.h"
#include "content/scenes/GameplayScenes.h"
#include "content/scenes/MenuScenes.h"

namespace content {

void Install(host::World& world) {
    // The look first: the scene builders prefer its models to their plain stand-ins.
    RegisterLook(world);
    RegisterMenuScenes(world);
    RegisterGameplayScenes(world);
}

}  // namespace content
