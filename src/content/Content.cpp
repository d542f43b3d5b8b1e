#include "content/Content.h"

#include "content/Assets.h"
#include "content/scenes/GameplayScenes.h"
#include "content/scenes/MenuScenes.h"
#include "content/ui/SaveProblemBanner.h"
#include "content/ui/TextTable.h"
#include "content/ui/UiKit.h"

namespace content {

void Install(host::World& world) {
    // The look first: the scene builders prefer its models to their plain stand-ins.
    RegisterLook(world);
    RegisterMenuScenes(world);
    RegisterGameplayScenes(world);
    TextTable::ChooseLanguage(world);
    UiKit ui(world);
    SaveProblemBanner::Build(world, ui);
}

}  // namespace content
