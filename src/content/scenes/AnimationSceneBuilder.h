#pragma once
// The intro before level 1: the first customer walks into the shop, sits in the chair and
// says what he wants; then the task list. A skip button leaves at once.

#include "host/SceneBuild.h"

namespace host {
class Scene;
class World;
}  // namespace host

class AnimationSceneBuilder {
public:
    static constexpr float kSeconds = 3.6f;

    static host::SceneBuild Build(host::Scene& scene, host::World& world);
};
