#pragma once
// The three publisher-page buttons: privacy policy, customer service and more games.

#include "host/Component.h"

class Btn3 : public host::Component {
public:
    Btn3() { SetReceivesFrameHooks(false); }

    void Privacy();
    void ContactCustomerService();
    void MoreWonderful();
};
