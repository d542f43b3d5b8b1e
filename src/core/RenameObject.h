#pragma once
// Authoring command: names the pieces under a beard parent by their index, which is what
// target-shape files and the wash's beard rebuild expect.

#include "host/Component.h"

class RenameObject : public host::Component {
public:
    RenameObject() { SetReceivesFrameHooks(false); }

    void RenameAllChild();
};
