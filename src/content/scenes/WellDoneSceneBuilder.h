#pragma once
// The free-mode result: a "做得好!" card that returns to level selection by itself.

namespace host {
class Scene;
class World;
}  // namespace host

class WellDoneSceneBuilder {
public:
    static void Build(host::Scene& scene, host::World& world);
};
