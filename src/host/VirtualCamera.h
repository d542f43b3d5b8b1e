#pragma once
// A camera placement the main camera's brain can follow. Each late frame it moves its own
// object: onto its dolly path when its body is a tracked dolly, turned toward its look-at
// target when it has one. The running one of highest priority is the live one.

#include <optional>

#include "host/Component.h"
#include "host/Object.h"
#include "host/TrackedDolly.h"

namespace host {

class SceneObject;
class VirtualCameras;

class VirtualCamera final : public Component {
public:
    VirtualCamera() { SetReceivesFrameHooks(false); }
    ~VirtualCamera() override;

    int priority = 10;
    Ref<SceneObject> lookAt;

    // The tracked-dolly body; null while the camera has none.
    TrackedDolly* trackedDolly() { return dolly_ ? &*dolly_ : nullptr; }
    TrackedDolly& SetTrackedDolly(Ref<DollyPath> path);

    // Moves the object to where the body and the aim say.
    void Place();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<TrackedDolly> dolly_;
    VirtualCameras* registry_ = nullptr;  // set while running
};

}  // namespace host
