#include "app/GameBoot.h"

#include "content/Content.h"
#include "host/SettingsStore.h"
#include "host/World.h"

namespace app {

void StartGame(host::World& world, const std::filesystem::path& settingsFile) {
    if (!settingsFile.empty()) world.settings().Open(settingsFile);
    content::Install(world);
    world.LoadSceneNow(content::kFirstScene);
}

}  // namespace app
