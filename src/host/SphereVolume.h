#pragma once
// A ball-shaped contact volume. Its radius grows with the largest axis of the object's scale.

#include "host/ContactVolume.h"

namespace host {

class SphereVolume final : public ContactVolume {
public:
    explicit SphereVolume(float radius = 0.5f) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);

    ContactShape WorldShape() const override;

private:
    float radius_;
};

}  // namespace host
