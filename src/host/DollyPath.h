#pragma once
// A track for a virtual camera: waypoints in the path object's local space. A path position
// counts waypoints (0 is the first, 1 the second...) and is held within 0 and the last index.
// Between waypoints the track runs straight, or along a smooth curve through every waypoint.

#include <vector>

#include "host/Component.h"
#include "host/Math.h"

namespace host {

class DollyPath final : public Component {
public:
    struct Waypoint {
        Vec3 position{0.0f};
        float roll = 0.0f;  // degrees about the direction of travel
    };
    enum class Interpolation { Linear, Smooth };

    DollyPath() { SetReceivesFrameHooks(false); }

    std::vector<Waypoint> waypoints;
    Interpolation interpolation = Interpolation::Linear;

    float maxPosition() const;
    float ClampPosition(float position) const;

    // World position on the track (the path object's position when it has no waypoints).
    Vec3 EvaluatePosition(float position) const;
    // World direction of travel, unit length (forward when the track has no length there).
    Vec3 EvaluateTangent(float position) const;
    float EvaluateRoll(float position) const;
    // Facing along the track, the path object's up kept up, then rolled.
    Quat EvaluateOrientation(float position) const;

private:
    // The segment a position falls in and how far along it (0..1).
    void Locate(float position, size_t& segment, float& t) const;
    // Catmull-Rom control points around a segment, the ends mirrored past the last waypoints.
    void ControlPoints(size_t segment, Vec3 (&p)[4]) const;
    Vec3 LocalPosition(size_t segment, float t) const;
    Vec3 LocalTangent(size_t segment, float t) const;
};

}  // namespace host
