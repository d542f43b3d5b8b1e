#pragma once
// The free-mode result: a "做得好!" card that returns to level selection by itself.

#include "host/SceneBuild.h"

namespace host {
class Scene;
class World;
}  // namespace host

class WellDoneSceneBuilder {
public:
    static host::SceneBuild Build(host::Scene& scene, host::World& world);
};
