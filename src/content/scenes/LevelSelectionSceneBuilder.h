#pragma once
// Level selection: pages of ten level buttons (one for each level the level controller holds)
// sliding in a window, arrows and page
// dots, the coin total with the shop, the marker on the furthest level, and the free-mode
// button with its offer and not-enough-coin panels.

#include "host/SceneBuild.h"

namespace host {
class Scene;
class World;
}  // namespace host

class LevelSelectionSceneBuilder {
public:
    static constexpr int kLevelsPerPage = 10;
    static constexpr float kPageWidth = 1500.0f;

    static host::SceneBuild Build(host::Scene& scene, host::World& world);
};
