#pragma once
// A trigger shape on a scene object: it blocks nothing and reports when another volume begins
// to overlap it. It takes part in contacts and ray casts while it is enabled and its object is
// active; its world shape follows the object's placement (with the object's lossy scale).

#include "host/Component.h"
#include "host/ContactShape.h"
#include "host/Math.h"

namespace host {

class Physics;

class ContactVolume : public Component {
public:
    ~ContactVolume() override;

    // The shape's centre in the object's local space.
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& center);

    // The shape in world space, from the object's current placement.
    virtual ContactShape WorldShape() const = 0;

protected:
    ContactVolume();
    // Shape settings call this so the broad phase looks at the volume again.
    void ShapeChanged();
    // The object's scale with every component made positive.
    Vec3 WorldScale() const;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics;

    Vec3 center_{0.0f};
    Physics* physics_ = nullptr;  // set while registered
    int slot_ = -1;               // the broad phase's slot while registered
};

}  // namespace host
