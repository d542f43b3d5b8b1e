#pragma once
// The main menu: title, play and shop, the sliding settings panel (sound, music, store and
// publisher pages), the rating panel with its feedback form, and the quit confirmation.

#include "host/SceneBuild.h"

namespace host {
class Scene;
class World;
}  // namespace host

class MainMenuSceneBuilder {
public:
    static host::SceneBuild Build(host::Scene& scene, host::World& world);
};
