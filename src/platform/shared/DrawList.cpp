/*
 * Sorts the world's enabled components into lists by type, starting afresh at each Gather. The
 * lists hold plain pointers and own nothing, so they are good only while those components live.
 */
#include "platform/shared/DrawList.h"

#include "host/Light.h"
#include "host/ParticleEffect.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace desktop {

void DrawList::Gather(host::World& world) {
    renderers.clear();
    lights.clear();
    effects.clear();
    world.ForEachObject([this](host::SceneObject& o) {
        for (const auto& c : o.components()) {
            host::Component* p = c.get();
            if (!p->isActiveAndEnabled()) continue;
            // A component joins at most one list, that of the first type it matches.
            if (auto* r = dynamic_cast<host::Renderer*>(p))
                renderers.push_back(r);
            else if (auto* l = dynamic_cast<host::Light*>(p))
                lights.push_back(l);
            else if (auto* e = dynamic_cast<host::ParticleEffect*>(p))
                effects.push_back(e);
        }
    });
}

}  // namespace desktop
