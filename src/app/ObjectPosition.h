#pragma once
// Where a named active object is on screen: an interface element's centre, or a scene
// object's projection through the main camera. Scripts and the web page's tests aim with it.

#include <optional>
#include <string>

#include "host/Math.h"

namespace host {
class World;
}

namespace app {

// Pixels from the bottom-left corner; nothing when no such object shows.
std::optional<host::Vec2> ScreenPositionOf(host::World& world, const std::string& name);

}  // namespace app
