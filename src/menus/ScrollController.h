#pragma once
// The tool-bar strip of the gameplay and free-mode scenes. Coming to rest on certain pages
// moves the guided tutorial on or closes the free-mode explanation.

#include "menus/StripScroller.h"

class ScrollController : public StripScroller {
protected:
    void OnSlideEnded() override;
};
