#pragma once
// The second person waiting in the shop with a newspaper: hidden in single-task levels and,
// in two-task levels, during a beard wash; he wears the face stored for the next customer.

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class Renderer;
class SceneObject;
}  // namespace host

class NewsPaperManFace : public host::Component {
public:
    host::Ref<host::Renderer> eyeRederer;
    host::Ref<host::SceneObject> manNewspaper;

protected:
    void OnFirstFrame() override;

private:
    void Secondpersonshown();
    void CahngeMaterial();
};
