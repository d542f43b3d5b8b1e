// Test-only stand-in for the scene loader's two members the presentation tests reach:
// becoming the instance and loading a scene (at once, without the fade). The real loader
// replaces this file once it is on main.
#include "host/World.h"
#include "menus/SceneManagement.h"

void SceneManagement::OnCreate() {
    instance = this;
}

void SceneManagement::OnDisable() {}

void SceneManagement::LoadScene(const std::string& sceneName) {
    world().LoadScene(sceneName);
}
