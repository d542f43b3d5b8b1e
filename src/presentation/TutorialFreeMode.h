#pragma once
// The panel that explains free mode on the player's first free-mode game.

#include "host/Component.h"
#include "host/Object.h"

class TutorialFreeMode : public host::Component {
public:
    static inline host::Ref<TutorialFreeMode> instance;

    // The panel's own button, and the tool bar once it has been scrolled to page 7.
    void CloseTutorailpanel();

protected:
    void OnEnable() override;
};
