#pragma once
// The comb of a hair cut: each downward stroke over a hair piece shows it and counts it for
// the hair-tool controller, whose phase test runs at every release. Held, it leans away from
// the customer's eyes: above them it lies as built, its body rising toward the hand over the
// hair; below them (over a beard) it swings down toward the hand instead of up across an eye.

#include "host/Object.h"
#include "tools/CareTool.h"

namespace host {
class SceneObject;
}

class Comb : public CareTool {
public:
    // The customer's eyes, and the comb's own model that leans (turned about its teeth).
    host::Ref<host::SceneObject> eyes;
    host::Ref<host::SceneObject> look;

    void OnCollisionDetection(host::ContactVolume& other) override;

protected:
    void AddOwnHandlers(GameManager& manager) override;

private:
    // Turns the model a step toward the lean that keeps it off the eyes.
    void LeanAwayFromTheEyes();

    float lean_ = 0.0f;
};
