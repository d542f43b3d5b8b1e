#pragma once
// Plays a script against the real game on the headless backend, one command per line, and
// prints the game's state as JSON lines. The language is described in docs/scripting.md.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/Math.h"
#include "platform/headless/HeadlessDriver.h"

namespace host {
class World;
}

namespace app {

class ScriptRunner {
public:
    // What the runner knows about the game, supplied by the app so this stays generic: the
    // state line `print state` writes, and whether a scene is ready for the player's input.
    struct Probe {
        std::function<std::string(host::World&)> state;
        std::function<bool(host::World&, const std::string&)> sceneReady;
    };

    ScriptRunner(host::World& world, headless::HeadlessDriver& driver, std::ostream& out,
                 Probe probe);

    // Runs the whole script; returns 0 on success, 1 when a check failed, 2 on a bad line.
    int Run(std::istream& script);

    // Screen position of a named object: an interface element's centre, or a scene object's
    // projection through the main camera.
    std::optional<host::Vec2> PositionOf(const std::string& name) const;

private:
    struct Point {
        bool named = false;
        std::string name;
        host::Vec2 pixels{0.0f};
    };

    int Execute(const std::vector<std::string>& words, int lineNumber);
    // Presses at the first point, moves along the path at an even speed over `frames` frames,
    // releases at the last point.
    void DragAlong(const std::vector<host::Vec2>& path, int frames);
    int PrintCommand(const std::vector<std::string>& words, int lineNumber);
    bool ParsePoint(const std::vector<std::string>& words, size_t& at, Point& point) const;
    std::optional<host::Vec2> Resolve(const Point& point) const;
    int FramesFor(const std::string& amount) const;  // "12" frames or "0.5s"
    void Print(const std::string& json);
    int Fail(int lineNumber, const std::string& why);

    host::World& world_;
    headless::HeadlessDriver& driver_;
    std::ostream& out_;
    Probe probe_;
    host::Vec2 lastPointer_{0.0f};
};

}  // namespace app
