#pragma once
// The shop: the coin total, a rewarded video worth 500 coins, the professional tools on
// offer, the back button to wherever the shop was opened from, and the no-internet panel.

#include "host/SceneBuild.h"

namespace host {
class Scene;
class World;
}  // namespace host

class ShopSceneBuilder {
public:
    static host::SceneBuild Build(host::Scene& scene, host::World& world);
};
