#pragma once
// The results screen: the snapshot of the finished work, the customer and the goal, pass or
// fail, accuracy bar, time and coins with the coin that flies to the balance, the row of
// Menu, Replay, Next and Shop, and the congratulation after the last level.

#include "host/SceneBuild.h"

#include "host/Math.h"

namespace host {
class Scene;
class World;
}  // namespace host

class TaskCompleteSceneBuilder {
public:
    // Where the flying coin starts, in the world units the results screen moves it in; it
    // flies to (60, 40), so this gives a flight of a little over a second.
    static inline const host::Vec3 kCoinStart{24.0f, 16.0f, 0.0f};
    static inline const host::Vec2 kCoinEnd{60.0f, 40.0f};

    static host::SceneBuild Build(host::Scene& scene, host::World& world);
};
