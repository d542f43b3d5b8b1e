#pragma once
// Dismisses the publisher SDK's verification loading panel once the scene runs.

#include "host/Component.h"
#include "host/PublisherSdk.h"
#include "host/World.h"

class GameScene : public host::Component {
protected:
    void OnFirstFrame() override { world().Get<host::PublisherServices>().sdk().HideVerificationLoading(); }
};
