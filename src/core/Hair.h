#pragma once
// Length of a hair piece, as the authoring tools set it.

#include "core/BeardType.h"
#include "host/Component.h"

class Hair : public host::Component {
public:
    Hair() { SetReceivesFrameHooks(false); }

    BeardType type = BeardType::Large;
};
