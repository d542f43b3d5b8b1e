#pragma once
// Placeholder the designers keep on beard parents; it does nothing.

#include "host/Component.h"

class ReadFile : public host::Component {
public:
    ReadFile() { SetReceivesFrameHooks(false); }
};
