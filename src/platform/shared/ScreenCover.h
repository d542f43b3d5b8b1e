#pragma once
// What an opaque plain picture over the whole screen hides, such as a closed loading curtain:
// everything drawn before it. Neither the cameras' pictures nor the graphics under it need
// drawing then, which spares a software renderer whole frames of pixels while a scene loads.

#include <vector>

#include "host/Interface.h"

namespace desktop {

class ScreenCover {
public:
    // Drops from `layers` every graphic under the top-most one that covers the whole screen
    // with an opaque plain colour; true when there is such a graphic, so that the cameras'
    // pictures are hidden too.
    static bool Trim(std::vector<host::Interface::CanvasLayer>& layers, int screenWidth,
                     int screenHeight);

private:
    static bool Covers(const host::Interface::DrawItem& item, int screenWidth, int screenHeight);
};

}  // namespace desktop
