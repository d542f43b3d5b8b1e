#pragma once
// The gameplay camera: the pivot the face rotation turns and the tools rest under, the main
// camera on it, and the dolly track from the doorway view to the close-up of the face.

#include "host/Math.h"

namespace host {
class Scene;
class SceneObject;
}  // namespace host
class GameManager;

class CameraRigBuilder {
public:
    // The close-up end and the far end of the approach, on the pivot's depth axis.
    static constexpr float kCloseUpZ = -0.45f;
    static constexpr float kFarZ = -1.2f;

    CameraRigBuilder() = delete;

    // Gives the manager its camera position and virtual camera; returns the pivot.
    static host::SceneObject& Build(host::Scene& scene, GameManager& manager);
};
