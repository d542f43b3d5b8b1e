#pragma once
// Blinks the customer's eyes for ever and winces when a cut hurts, by stepping blend-shape
// weights of the face mesh once per frame.

#include "host/Component.h"
#include "host/Object.h"
#include "host/Routine.h"

namespace host {
class SkinnedMeshRenderer;
}

class EyeAnimation : public host::Component {
public:
    int eyeDownSpeed = 2;
    int eyeUpSpeed = 5;
    float gapBetweenAnim = 5.0f;
    float stayTime = 0.2f;
    int facedownspeed = 2;
    int faceupspeed = 5;
    bool facepain = false;

    host::Routine EyeBlink();
    // Started by the razor, which owns the routine.
    host::Routine FacePain();

protected:
    void OnFirstFrame() override;

private:
    // Integer steps handed to the mesh as a percentage weight.
    void SetWeight(int shape, int weight);

    host::Ref<host::SkinnedMeshRenderer> skinRenderer;
};
