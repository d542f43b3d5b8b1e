#pragma once
// Sits on the child of a tool that carries the blade's contact volume and hands each contact
// to the tool, whether the blade is a child or a grandchild of the tool's root.

#include "host/Component.h"

class CollisionDetection : public host::Component {
public:
    CollisionDetection() { SetReceivesFrameHooks(false); }

protected:
    void OnContact(host::ContactVolume& other) override;
};
