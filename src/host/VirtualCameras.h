#pragma once
// The running virtual cameras and camera brains of a world. Reached as
// world.Get<VirtualCameras>(). In the late phase (after every component's late hook) it
// places each virtual camera, then each brain moves its camera to the live one.

#include <vector>

namespace host {

class CameraBrain;
class VirtualCamera;
class World;

class VirtualCameras {
public:
    explicit VirtualCameras(World& world);
    ~VirtualCameras();
    VirtualCameras(const VirtualCameras&) = delete;
    VirtualCameras& operator=(const VirtualCameras&) = delete;

    // The running virtual camera of highest priority; among equals the one enabled last.
    VirtualCamera* live() const;
    // In the order they were enabled.
    const std::vector<VirtualCamera*>& all() const { return cameras_; }

private:
    friend class VirtualCamera;
    friend class CameraBrain;
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);
    void LatePhase();

    World& world_;
    std::vector<VirtualCamera*> cameras_;
    std::vector<CameraBrain*> brains_;
};

}  // namespace host
