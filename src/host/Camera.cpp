/*
 * Turns a camera's settings and its object's placement into matrices, and those into conversions
 * between screen and world. Matrices are computed on each call unless one was set explicitly, so a
 * changed field takes effect at once. While enabled the camera is listed in the world's Cameras,
 * which main searches and Render draws through.
 */
#include "host/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/Cameras.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/World.h"

namespace host {
namespace {

float Sign(float v) {
    return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
}

}  // namespace

Camera::Camera() {
    SetReceivesFrameHooks(false);
}

Camera::~Camera() {
    // A world torn down without hooks destroys cameras that are still listed.
    if (cameras_) cameras_->Remove(*this);
}

void Camera::OnEnable() {
    cameras_ = &world().Get<Cameras>();
    cameras_->Add(*this);
}

void Camera::OnDisable() {
    if (cameras_) cameras_->Remove(*this);
    cameras_ = nullptr;
}

Camera* Camera::main(World& world) {
    for (Camera* c : world.Get<Cameras>().all())
        if (c->object().CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::Render() {
    world().Get<Cameras>().Render(*this);
}

int Camera::pixelWidth() const {
    return world().Get<Screen>().width();
}

int Camera::pixelHeight() const {
    return world().Get<Screen>().height();
}

float Camera::aspect() const {
    return aspect_ ? *aspect_ : world().Get<Screen>().aspect();
}

Mat4 Camera::projectionMatrix() const {
    if (projection_) return *projection_;
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        return glm::orthoRH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::worldToCameraMatrix() const {
    if (worldToCamera_) return *worldToCamera_;
    const Mat4 placement = ComposeTrs(object().position(), object().rotation(), Vec3(1.0f));
    // The object faces its local +Z while view space looks down -Z, hence the flip: a point 5
    // ahead gets view z -5.
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(placement);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPoint) const {
    const Mat4 projection = projectionMatrix();
    // The clip depth of a point that far in front of the camera.
    const Vec4 clip = projection * Vec4(0.0f, 0.0f, -screenPoint.z, 1.0f);
    // Maps pixels to -1..1: on a screen 800 wide, x 0 gives -1, 400 gives 0 and 800 gives 1.
    const Vec4 ndc(2.0f * screenPoint.x / static_cast<float>(pixelWidth()) - 1.0f,
                   2.0f * screenPoint.y / static_cast<float>(pixelHeight()) - 1.0f, clip.z / clip.w,
                   1.0f);
    Vec4 view = glm::inverse(projection) * ndc;
    // Undoing a perspective projection leaves w other than 1, so the point must be divided by it
    // before it is moved to world space.
    view /= view.w;
    return Vec3(cameraToWorldMatrix() * view);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& worldPoint) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(worldPoint, 1.0f);
    const Vec4 clip = projectionMatrix() * view;
    const Vec3 ndc = Vec3(clip) / clip.w;
    return Vec3((ndc.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
                (ndc.y + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), -view.z);
}

Ray Camera::ScreenPointToRay(const Vec2& screenPoint) const {
    const Vec3 a = ScreenToWorldPoint(Vec3(screenPoint, nearClipPlane));
    // A second point one unit deeper under the same pixel gives the direction for both
    // projections: spreading rays in perspective, parallel ones in orthographic.
    const Vec3 b = ScreenToWorldPoint(Vec3(screenPoint, nearClipPlane + 1.0f));
    return Ray{a, glm::normalize(b - a)};
}

Mat4 Camera::CalculateObliqueMatrix(const Vec4& viewSpacePlane) const {
    // Lengyel's oblique near plane: the projection's third row becomes the plane scaled so
    // that the far corner of the frustum stays where it was, minus the fourth row.
    Mat4 m = projectionMatrix();
    // The view-space frustum corner on the far plane that lies furthest along the plane's normal;
    // a zero component picks the middle of that axis.
    const Vec4 q =
        glm::inverse(m) * Vec4(Sign(viewSpacePlane.x), Sign(viewSpacePlane.y), 1.0f, 1.0f);
    const Vec4 c = viewSpacePlane * (2.0f / glm::dot(viewSpacePlane, q));
    // Clip z becomes c.p - w, so a point on the plane (c.p = 0) gets z = -w, which is depth -1,
    // the near limit. GLM indexes by column first, so [col][2] walks the third row.
    for (int col = 0; col < 4; ++col) m[col][2] = c[col] - m[col][3];
    return m;
}

}  // namespace host
