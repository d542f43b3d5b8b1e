#include "content/Content.h"

#include "content/GameplayScenes.h"
#include "content/MenuScenes.h"

namespace content {

void Install(host::World& world) {
    RegisterMenuScenes(world);
    RegisterGameplayScenes(world);
}

}  // namespace content
