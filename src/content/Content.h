#pragma once
// Everything authored: registers every scene the game loads and every resource the components
// load by path (materials, templates, pictures, target files come from the asset folder).

namespace host {
class World;
}

namespace content {

// The scene the game starts in: it holds the scene loader and the sound controller and goes
// on to the main menu.
inline constexpr const char* kFirstScene = "Boot";

void Install(host::World& world);

}  // namespace content
