#pragma once
// Keeps the whole 1920 x 1080 layout on any screen: a screen wider than that keeps the
// canvas's height and gives the extra room to the sides, a narrower one keeps its width and
// gives the room to the top and bottom. Elements pinned to an edge follow it.

#include "host/Component.h"

class FitCanvasToScreen : public host::Component {
protected:
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();
};
