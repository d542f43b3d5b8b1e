#pragma once
// Registers the start-up scene and every menu-side scene: "Boot", "MainMenu",
// "LevelSelection", "Shop", "LevelTask", "Task Complete", "Animation" and "WelDoneScene".

namespace host {
class World;
}

namespace content {

void RegisterMenuScenes(host::World& world);

}  // namespace content
