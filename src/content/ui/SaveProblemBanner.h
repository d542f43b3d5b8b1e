#pragma once
// A small banner at the top of every screen while the game's progress is not being saved (the
// save could not be read or written), so the player learns it before losing anything, not
// from a log he never sees.

#include "host/Component.h"
#include "host/Object.h"
#include "host/SceneObject.h"

namespace host {
class World;
}
class UiKit;

class SaveProblemBanner : public host::Component {
public:
    host::Ref<host::SceneObject> banner;

    // Builds the banner's canvas where it outlives every scene change.
    static void Build(host::World& world, UiKit& ui);

protected:
    void OnLateFrame() override;
};
