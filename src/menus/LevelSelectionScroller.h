#pragma once
// The page strip of the level-selection screen. It opens on the page of the furthest
// unlocked level.

#include "menus/StripScroller.h"

class LevelSelectionScroller : public StripScroller {
public:
    void TurnOverPage();

protected:
    void OnOpened() override { TurnOverPage(); }
};
