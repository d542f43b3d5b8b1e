#pragma once
// The shop button on a not-enough-coin panel. It leaves the return scene and the time scale
// as they are, so a paused tool pop-up behind it stays paused.

#include "host/Component.h"

class NotEnoughCoin : public host::Component {
public:
    NotEnoughCoin() { SetReceivesFrameHooks(false); }

    void ShopButtonClicked();
};
