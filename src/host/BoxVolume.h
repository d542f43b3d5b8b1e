#pragma once
// A box-shaped contact volume, turned with its object and stretched by the object's scale.

#include "host/ContactVolume.h"

namespace host {

class BoxVolume final : public ContactVolume {
public:
    explicit BoxVolume(const Vec3& size = Vec3(1.0f)) : size_(size) {}

    // Full edge lengths in the object's local space.
    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& size);

    ContactShape WorldShape() const override;

private:
    Vec3 size_;
};

}  // namespace host
