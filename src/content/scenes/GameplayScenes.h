#pragma once
// Registers every gameplay scene of the scene table under its name, all built by the one
// gameplay scene builder.

namespace host {
class World;
}

namespace content {

void RegisterGameplayScenes(host::World& world);

}  // namespace content
