#pragma once
// The first scene: the long-lived objects (scene loader with its fade curtain, sound,
// levels, reward box, adverts) and a move on to the main menu on its first frame.

namespace host {
class Scene;
class World;
}  // namespace host

class BootSceneBuilder {
public:
    // Seconds of each half of a scene change.
    static constexpr float kFadeSeconds = 0.35f;

    static void Build(host::Scene& scene, host::World& world);
};
