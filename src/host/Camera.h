#pragma once
// A view into the world: where it looks from (its object's placement), how it projects, and
// what it clears to and draws. The settings are plain fields so one camera can copy another's
// (the mirror does); the matrices are computed from them unless set explicitly.
//
// View space looks down -Z with +Y up; clip space is OpenGL's (depth -1 at the near plane,
// +1 at the far plane). Screen points are pixels from the bottom-left corner of the screen,
// with z the distance in front of the camera along its forward axis.

#include <memory>
#include <optional>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Ray.h"

namespace host {

class Cameras;
class RenderTexture;
class World;

class Camera final : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    Camera();
    ~Camera() override;

    ClearFlags clearFlags = ClearFlags::Skybox;
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;                 // half the view's height, world units
    int cullingMask = -1;                          // bit n set: draws objects on layer n
    float depth = 0.0f;                            // cameras draw in increasing depth
    std::shared_ptr<RenderTexture> targetTexture;  // none: draws to the screen

    // Width over height; the screen's unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    Mat4 projectionMatrix() const;
    void SetProjectionMatrix(const Mat4& m) { projection_ = m; }
    void ResetProjectionMatrix() { projection_.reset(); }

    // From the object's position and rotation (scale is not part of a view).
    Mat4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Mat4& m) { worldToCamera_ = m; }
    void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
    Mat4 cameraToWorldMatrix() const { return glm::inverse(worldToCameraMatrix()); }

    // The screen's size; conversions between screen and world use it.
    int pixelWidth() const;
    int pixelHeight() const;

    Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;
    Vec3 WorldToScreenPoint(const Vec3& worldPoint) const;
    // From the near plane through a screen point.
    Ray ScreenPointToRay(const Vec2& screenPoint) const;
    // This camera's projection with its near plane replaced by `viewSpacePlane`
    // (n.x, n.y, n.z, d: n.p + d = 0, the camera on the negative side), so that everything
    // on the camera's side of the plane is clipped.
    Mat4 CalculateObliqueMatrix(const Vec4& viewSpacePlane) const;

    // Draws this camera once, now, through the backend (nothing happens without one).
    void Render();

    // The first running camera whose object is tagged "MainCamera"; null if none.
    static Camera* main(World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<float> aspect_;
    std::optional<Mat4> projection_;
    std::optional<Mat4> worldToCamera_;
    Cameras* cameras_ = nullptr;  // set while running
};

}  // namespace host
