#pragma once
// Cuts beard pieces off on downward strokes. In free mode it also wipes foam off and, on a
// stroke that is too fast, scratches the face and makes the customer wince.

#include "host/Object.h"
#include "tools/Tools.h"

namespace host {
class SceneObject;
}

class Razor : public Tools {
public:
    // The customer's face, carrying its EyeAnimation.
    host::Ref<host::SceneObject> face;

    void OnCollisionDetection(host::ContactVolume& other) override;

private:
    void Cut(host::SceneObject& piece);
    void Scratch(host::SceneObject& scratch);
};
