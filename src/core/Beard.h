#pragma once
// Data carried by every beard or hair piece that tools read: its length and its dye.

#include "core/BeardColor.h"
#include "core/BeardType.h"
#include "host/Component.h"

class Beard : public host::Component {
public:
    Beard() { SetReceivesFrameHooks(false); }

    BeardType type = BeardType::Large;
    BeardColor color = BeardColor::color1;
};
