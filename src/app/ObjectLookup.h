#pragma once
// What scripts and the web page's tests read of a named active object: where it is on screen
// (an interface element's centre, or a scene object's projection through the main camera) and
// the text it shows.

#include <optional>
#include <string>

#include "host/Math.h"

namespace host {
class World;
}

namespace app {

// Pixels from the bottom-left corner; nothing when no such object shows.
std::optional<host::Vec2> ScreenPositionOf(host::World& world, const std::string& name);
// The text of the object's (or its first child's) text component; nothing without one.
std::optional<std::string> ShownText(host::World& world, const std::string& name);

}  // namespace app
