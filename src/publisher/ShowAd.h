#pragma once
// Asks for the reward box and then an interstitial each time its object is switched on.

#include "host/Component.h"

class ShowAd : public host::Component {
public:
    ShowAd() { SetReceivesFrameHooks(false); }

protected:
    void OnEnable() override;
};
