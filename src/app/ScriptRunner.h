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
    // What the printer knows about the game: supplied by the app so this stays generic.
    using StatePrinter = std::function<std::string(host::World&)>;

    ScriptRunner(host::World& world, headless::HeadlessDriver& driver, std::ostream& out, StatePrinter state);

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
    bool ParsePoint(const std::vector<std::string>& words, size_t& at, Point& point) const;
    std::optional<host::Vec2> Resolve(const Point& point) const;
    int FramesFor(const std::string& amount) const;  // "12" frames or "0.5s"
    void Print(const std::string& json);
    int Fail(int lineNumber, const std::string& why);

    host::World& world_;
    headless::HeadlessDriver& driver_;
    std::ostream& out_;
    StatePrinter state_;
    host::Vec2 lastPointer_{0.0f};
};

}  // namespace app
