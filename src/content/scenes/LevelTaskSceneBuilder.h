#pragma once
// A level's task list: one panel per kind of task with its done tick and the highlight on
// the task to play next, the level caption, and next and back.

#include "host/SceneBuild.h"

namespace host {
class Scene;
class World;
}  // namespace host

class LevelTaskSceneBuilder {
public:
    static host::SceneBuild Build(host::Scene& scene, host::World& world);
};
