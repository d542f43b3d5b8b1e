#pragma once
// A pill-shaped contact volume: a cylinder with rounded ends along one local axis. The height
// is end to end, caps included; a height below twice the radius leaves a ball.

#include "host/ContactVolume.h"

namespace host {

class CapsuleVolume final : public ContactVolume {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    CapsuleVolume(float radius = 0.5f, float height = 2.0f, Axis axis = Axis::Y)
        : radius_(radius), height_(height), axis_(axis) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    Axis axis() const { return axis_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetAxis(Axis axis);

    ContactShape WorldShape() const override;

private:
    float radius_;
    float height_;
    Axis axis_;
};

}  // namespace host
