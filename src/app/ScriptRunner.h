#pragma once
// Plays a script against the real game, one command per line, and prints the game's state as
// JSON lines. The input goes through the headless driver, whose frames run headless or in a
// window. The language is described in docs/scripting.md.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptLanguage.h"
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

    // The exit statuses of a script.
    static constexpr int kPassed = 0;
    static constexpr int kCheckFailed = 1;
    static constexpr int kBadLine = 2;  // not a command, a number out of range, too long

    // Runs the whole script; returns one of the statuses above.
    int Run(std::istream& script);

    // Screen position of a named object: an interface element's centre, or a scene object's
    // projection through the main camera, in pixels of the real screen.
    std::optional<host::Vec2> PositionOf(const std::string& name) const;

private:
    int Execute(const ScriptCommand& command, int lineNumber);
    // Presses at the first point, moves along the path at an even speed over `frames` frames,
    // releases at the last point.
    void DragAlong(const std::vector<host::Vec2>& path, int frames);
    void PrintCommand(const ScriptCommand& command);
    // Where a point is on the real screen; nothing when a named object is not showing.
    std::optional<host::Vec2> Resolve(const ScriptPoint& point) const;
    // Script pixels (1920 x 1080) to the real screen's and back.
    host::Vec2 ScreenScale() const;
    void Print(const std::string& json);
    int Error(int status, int lineNumber, const std::string& why);

    host::World& world_;
    headless::HeadlessDriver& driver_;
    std::ostream& out_;
    Probe probe_;
    host::Vec2 lastPointer_{0.0f};  // real screen pixels
};

}  // namespace app
