#pragma once
// Puts the texts below it into the player's language when its tree is made: a canvas's
// captions, titles and labels, and those of a pop-up made from a template. Texts that
// components write later translate themselves.

#include "host/Component.h"

class TranslatedTexts : public host::Component {
public:
    TranslatedTexts() { SetReceivesFrameHooks(false); }

protected:
    void OnCreate() override;
};
