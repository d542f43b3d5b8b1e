#pragma once
// Sits on the main camera and makes it follow the live virtual camera: every late frame while
// it is enabled it copies that camera's position and rotation. Switched off, it leaves the
// camera where it is, free to be moved by other means.

#include "host/Component.h"

namespace host {

class VirtualCamera;
class VirtualCameras;

class CameraBrain final : public Component {
public:
    CameraBrain() { SetReceivesFrameHooks(false); }
    ~CameraBrain() override;

    // The virtual camera followed now; null when none runs.
    VirtualCamera* liveVirtualCamera() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VirtualCameras;
    void Follow(VirtualCamera& camera);

    VirtualCameras* registry_ = nullptr;  // set while running
};

}  // namespace host
