#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/GameState.h"
#include "app/ObjectLookup.h"
#include "host/Screen.h"
#include "host/SettingsStore.h"
#include "host/World.h"

namespace app {

ScriptRunner::ScriptRunner(host::World& world, headless::HeadlessDriver& driver, std::ostream& out,
                           Probe probe)
    : world_(world), driver_(driver), out_(out), probe_(std::move(probe)) {}

int ScriptRunner::Run(std::istream& script) {
    ScriptReader reader(script);
    std::string text;
    for (;;) {
        const ScriptReader::Result read = reader.Next(text);
        if (read == ScriptReader::Result::End) return kPassed;
        if (read != ScriptReader::Result::Line)
            return Error(kBadLine, reader.lineNumber(), ScriptReader::Describe(read));
        const ScriptLine line = ParseScriptLine(text, driver_.frameTime());
        if (!line.error.empty()) return Error(kBadLine, reader.lineNumber(), line.error);
        if (!line.command) continue;
        if (const int status = Execute(*line.command, reader.lineNumber()); status != kPassed)
            return status;
    }
}

int ScriptRunner::Error(int status, int lineNumber, const std::string& why) {
    Print("{\"error\":" + JsonText(why) + ",\"line\":" + std::to_string(lineNumber) + "}");
    return status;
}

void ScriptRunner::Print(const std::string& json) {
    out_ << json << '\n' << std::flush;
}

host::Vec2 ScriptRunner::ScreenScale() const {
    const host::Screen& screen = world_.Get<host::Screen>();
    return {static_cast<float>(screen.width()) / ScriptLimits::kScreenWidth,
            static_cast<float>(screen.height()) / ScriptLimits::kScreenHeight};
}

std::optional<host::Vec2> ScriptRunner::PositionOf(const std::string& name) const {
    return ScreenPositionOf(world_, name);
}

std::optional<host::Vec2> ScriptRunner::Resolve(const ScriptPoint& point) const {
    if (!point.named()) return point.pixels * ScreenScale();
    return PositionOf(point.name);
}

int ScriptRunner::Execute(const ScriptCommand& c, int line) {
    using Verb = ScriptCommand::Verb;
    std::vector<host::Vec2> at;
    for (const ScriptPoint& p : c.points) {
        const auto pos = Resolve(p);
        if (!pos) return Error(kCheckFailed, line, "no object on screen named " + p.name);
        at.push_back(*pos);
    }
    const host::Vec2 pointer = at.empty() ? lastPointer_ : at.front();
    switch (c.verb) {
        case Verb::Wait:
            driver_.Step(c.frames);
            break;
        case Verb::Down:
        case Verb::Move:
        case Verb::Up:
            if (c.verb == Verb::Down) driver_.PointerDown(pointer);
            if (c.verb == Verb::Move) driver_.PointerMove(pointer);
            if (c.verb == Verb::Up) driver_.PointerUp(pointer);
            driver_.Step(1);
            lastPointer_ = pointer;
            break;
        case Verb::Tap:
            driver_.Tap(pointer);
            driver_.Step(2);
            lastPointer_ = pointer;
            break;
        case Verb::Drag:
            DragAlong(at, c.frames);
            lastPointer_ = at.back();
            break;
        case Verb::Back:
            driver_.BackKey();
            driver_.Step(1);
            break;
        case Verb::Type:
            driver_.TypeText(c.name);
            driver_.Step(1);
            break;
        case Verb::UntilScene: {
            const auto ready = [&] {
                return probe_.sceneReady ? probe_.sceneReady(world_, c.name)
                                         : world_.activeSceneName() == c.name;
            };
            if (!driver_.RunUntil(ready, c.frames))
                return Error(kCheckFailed, line,
                             "scene " + c.name + " not reached; active scene is " +
                                 world_.activeSceneName());
            break;
        }
        case Verb::ExpectScene:
            if (world_.activeSceneName() != c.name)
                return Error(
                    kCheckFailed, line,
                    "expected scene " + c.name + ", active scene is " + world_.activeSceneName());
            break;
        default:
            PrintCommand(c);
            break;
    }
    return kPassed;
}

void ScriptRunner::DragAlong(const std::vector<host::Vec2>& path, int frames) {
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) length += glm::length(path[i] - path[i - 1]);
    driver_.PointerDown(path.front());
    driver_.Step();
    size_t leg = 1;
    float legStart = 0.0f;  // distance along the path where `leg` begins
    for (int f = 1; f <= frames; ++f) {
        const float along = length * static_cast<float>(f) / static_cast<float>(frames);
        while (leg + 1 < path.size() && legStart + glm::length(path[leg] - path[leg - 1]) < along) {
            legStart += glm::length(path[leg] - path[leg - 1]);
            ++leg;
        }
        const float legLength = glm::length(path[leg] - path[leg - 1]);
        const float t =
            legLength > 0.0f ? std::clamp((along - legStart) / legLength, 0.0f, 1.0f) : 1.0f;
        driver_.PointerMove(path[leg - 1] + (path[leg] - path[leg - 1]) * t);
        driver_.Step();
    }
    driver_.PointerUp(path.back());
    driver_.Step();
}

void ScriptRunner::PrintCommand(const ScriptCommand& c) {
    using Verb = ScriptCommand::Verb;
    const std::string object = "{\"object\":" + JsonText(c.name);
    switch (c.verb) {
        case Verb::PrintState:
            Print(probe_.state ? probe_.state(world_) : "{}");
            break;
        case Verb::PrintScene:
            Print("{\"scene\":" + JsonText(world_.activeSceneName()) + "}");
            break;
        case Verb::PrintKey: {
            const host::SettingsStore& s = world_.settings();
            std::string value = "null";
            if (s.HasKey(c.name)) {
                const int sentinel = -2147483647;
                const int i = s.GetInt(c.name, sentinel);
                if (i != sentinel)
                    value = std::to_string(i);
                else if (const float f = s.GetFloat(c.name, -1e30f); f != -1e30f)
                    value = std::to_string(f);
                else
                    value = JsonText(s.GetString(c.name, ""));
            }
            Print("{\"key\":" + JsonText(c.name) + ",\"value\":" + value + "}");
            break;
        }
        case Verb::PrintActive:
            Print(object + ",\"active\":" + (world_.FindObject(c.name) ? "true" : "false") + "}");
            break;
        case Verb::PrintPosition: {
            // Reported in the script's pixels, so a printed position can be tapped.
            const auto at = PositionOf(c.name);
            const host::Vec2 scale = ScreenScale();
            const auto number = [](float v) {
                return std::to_string(static_cast<int>(std::lround(v)));
            };
            Print(object +
                  (at ? ",\"x\":" + number(at->x / scale.x) + ",\"y\":" + number(at->y / scale.y)
                      : std::string(",\"x\":null,\"y\":null")) +
                  "}");
            break;
        }
        case Verb::PrintText: {
            const auto text = ShownText(world_, c.name);
            Print(object + ",\"text\":" + (text ? JsonText(*text) : "null") + "}");
            break;
        }
        default:
            break;
    }
}

}  // namespace app
