#include "app/GameBoot.h"

#include "content/Content.h"
#include "host/SettingsStore.h"
#include "host/World.h"

namespace app {

void StartGame(host::World& world, host::FileStore& files,
               const std::filesystem::path& settingsFile) {
    if (settingsFile.empty())
        world.settings().KeepInMemory();
    else
        world.settings().Open(files, settingsFile);
    content::Install(world);
    world.LoadSceneNow(content::kFirstScene);
}

}  // namespace app
