#pragma once
// What the world holds to draw: its enabled renderers, lights and particle effects, gathered
// once per frame and shared by every camera's render, nested ones included.

#include <vector>

namespace host {
class Light;
class ParticleEffect;
class Renderer;
class World;
}  // namespace host

namespace desktop {

struct DrawList {
    std::vector<host::Renderer*> renderers;
    std::vector<host::Light*> lights;
    std::vector<host::ParticleEffect*> effects;

    void Gather(host::World& world);
};

}  // namespace desktop
