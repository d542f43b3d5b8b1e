/*
 * Builds three separate roots: a pivot carrying the camera, a track of waypoints, and a virtual
 * camera that follows the track. The pivot and the virtual camera are handed to the manager, and
 * the pivot is also returned so that the caller can hang the tools under it and set its turning
 * speed.
 */
#include "content/scenes/CameraRigBuilder.h"

#include "core/GameManager.h"
#include "host/Camera.h"
#include "host/CameraBrain.h"
#include "host/DollyPath.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/VirtualCamera.h"
#include "presentation/RotateFace.h"

namespace {

// From the close-up at -0.45 the near plane lies at about -0.35, still short of depth 0.
constexpr float kNearClip = 0.1f;

}  // namespace

host::SceneObject& CameraRigBuilder::Build(host::Scene& scene, GameManager& manager) {
    host::SceneObject& pivot = scene.CreateRoot("CameraPosition");
    pivot.AddComponent<RotateFace>();
    manager.cameraPosition = &pivot;
    host::SceneObject& cameraObject = pivot.CreateChild("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.SetLocalPosition({0.0f, 0.0f, kFarZ});
    auto& camera = cameraObject.AddComponent<host::Camera>();
    camera.nearClipPlane = kNearClip;
    cameraObject.AddComponent<host::CameraBrain>();

    // Path positions 0 to 3 run from the doorway view to the close-up of the face.
    host::SceneObject& track = scene.CreateRoot("DollyTrack");
    auto& path = track.AddComponent<host::DollyPath>();
    // The first waypoint shares the camera's starting depth, -1.2. The sideways offset then
    // shrinks from 0.25 through 0.12 and 0.04 to 0, so the approach ends on the pivot's axis.
    path.waypoints.push_back({host::Vec3(0.25f, 0.1f, kFarZ), 0.0f});
    path.waypoints.push_back({host::Vec3(0.12f, 0.05f, -0.95f), 0.0f});
    path.waypoints.push_back({host::Vec3(0.04f, 0.0f, -0.7f), 0.0f});
    path.waypoints.push_back({host::Vec3(0.0f, 0.0f, kCloseUpZ), 0.0f});
    host::SceneObject& vcamObject = scene.CreateRoot("DollyCamera");
    auto& vcam = vcamObject.AddComponent<host::VirtualCamera>();
    // The virtual camera takes the path's address, so the track is built first.
    vcam.SetTrackedDolly(&path);
    manager.vCam = &vcam;
    return pivot;
}
