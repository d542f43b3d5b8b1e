#include "presentation/RotateFace.h"

#include <algorithm>
#include <cmath>

#include "host/SceneObject.h"
#include "host/World.h"
#include "presentation/TutorialController.h"

namespace {
constexpr float kPitchLimit = 25.0f;
constexpr float kYawLimit = 90.0f;
// The tutorial's "turn the face" step waits for this much yaw.
constexpr int kTutorialYaw = 60;
constexpr int kTutorialTurnStep = 2;
}  // namespace

void RotateFace::Calculate(const host::Vec3& finalPos) {
    const float dx = initialPos.x - finalPos.x;
    const float dy = initialPos.y - finalPos.y;
    if (dx == 0.0f && dy == 0.0f) return;

    if (std::fabs(dx) > std::fabs(dy)) {
        RotateIt(finalPos.x < initialPos.x ? host::Vec3(0, -1, 0) : host::Vec3(0, 1, 0));
        return;
    }
    // A diagonal drag counts as vertical.
    if (!canRotateXAngle) return;
    RotateIt(finalPos.y < initialPos.y ? host::Vec3(-1, 0, 0) : host::Vec3(1, 0, 0));
}

void RotateFace::RotateIt(const host::Vec3& dir) {
    host::SceneObject& pivot = object();
    pivot.Rotate(dir * speed * world().time().deltaTime());

    // The tutorial reads the yaw before the limits apply, so a small turn to the left (just
    // below 360) counts at once.
    if (TutorialController* tutorial = TutorialController::instance.get()) {
        const int yaw = static_cast<int>(pivot.localEulerAngles().y);
        if (yaw >= kTutorialYaw && tutorial->tutorialstep == kTutorialTurnStep) {
            tutorial->TaskTutorials();
        }
    }

    const host::Vec3 angles = pivot.localEulerAngles();
    const float pitch = AngleClamp(angles.x, -kPitchLimit, kPitchLimit);
    const float yaw = canClampYAngle ? AngleClamp(angles.y, -kYawLimit, kYawLimit) : angles.y;
    pivot.SetLocalEulerAngles(host::Vec3(pitch, yaw, 0.0f));
}

float RotateFace::AngleClamp(float angle, float min, float max) {
    if (angle > 180.0f) angle -= 360.0f;
    angle = std::max(std::min(angle, max), min);
    if (angle < 0.0f) angle += 360.0f;
    return angle;
}
