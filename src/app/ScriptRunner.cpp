#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/GameState.h"
#include "app/ObjectLookup.h"
#include "host/SettingsStore.h"
#include "host/World.h"

namespace app {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (c == ' ' || c == '\t')) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
            continue;
        }
        word += c;
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

bool ParseFloat(const std::string& s, float& v) {
    char* end = nullptr;
    v = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

}  // namespace

ScriptRunner::ScriptRunner(host::World& world, headless::HeadlessDriver& driver, std::ostream& out,
                           Probe probe)
    : world_(world), driver_(driver), out_(out), probe_(std::move(probe)) {}

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos && line.find('"') == std::string::npos) line.resize(hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        if (const int status = Execute(words, number); status != 0) return status;
    }
    return 0;
}

int ScriptRunner::Fail(int lineNumber, const std::string& why) {
    Print("{\"error\":" + JsonText(why) + ",\"line\":" + std::to_string(lineNumber) + "}");
    return 1;
}

void ScriptRunner::Print(const std::string& json) {
    out_ << json << '\n' << std::flush;
}

int ScriptRunner::FramesFor(const std::string& amount) const {
    float v = 0.0f;
    if (!amount.empty() && amount.back() == 's' &&
        ParseFloat(amount.substr(0, amount.size() - 1), v))
        return std::max(1, static_cast<int>(std::ceil(v / driver_.frameTime() - 1e-4f)));
    if (ParseFloat(amount, v) && v >= 0.0f && std::floor(v) == v) return static_cast<int>(v);
    return -1;
}

bool ScriptRunner::ParsePoint(const std::vector<std::string>& words, size_t& at,
                              Point& point) const {
    if (at >= words.size()) return false;
    if (words[at].size() > 1 && words[at][0] == '@') {
        point.named = true;
        point.name = words[at].substr(1);
        ++at;
        return true;
    }
    if (at + 1 >= words.size()) return false;
    float x = 0.0f, y = 0.0f;
    if (!ParseFloat(words[at], x) || !ParseFloat(words[at + 1], y)) return false;
    point.pixels = {x, y};
    at += 2;
    return true;
}

std::optional<host::Vec2> ScriptRunner::PositionOf(const std::string& name) const {
    return ScreenPositionOf(world_, name);
}

std::optional<host::Vec2> ScriptRunner::Resolve(const Point& point) const {
    if (!point.named) return point.pixels;
    return PositionOf(point.name);
}

int ScriptRunner::Execute(const std::vector<std::string>& w, int line) {
    const std::string& verb = w[0];
    auto bad = [&](const std::string& usage) {
        Print("{\"error\":" + JsonText("bad command, expected: " + usage) +
              ",\"line\":" + std::to_string(line) + "}");
        return 2;
    };
    auto point = [&](size_t at, host::Vec2& out, bool& ok) {
        Point p;
        ok = ParsePoint(w, at, p);
        if (!ok) return at;
        auto pos = Resolve(p);
        if (!pos) {
            ok = false;
            Print("{\"error\":" + JsonText("no object on screen named " + p.name) +
                  ",\"line\":" + std::to_string(line) + "}");
            return at;
        }
        out = *pos;
        return at;
    };

    if (verb == "wait") {
        const int frames = w.size() == 2 ? FramesFor(w[1]) : -1;
        if (frames < 0) return bad("wait <frames> | wait <seconds>s");
        driver_.Step(frames);
        return 0;
    }
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
        host::Vec2 pos = lastPointer_;
        if (w.size() > 1) {
            bool ok = false;
            point(1, pos, ok);
            if (!ok)
                return w.size() > 1 && w[1][0] == '@'
                           ? 1
                           : bad(verb + " <x> <y> | " + verb + " @<name>");
        } else if (verb != "up") {
            return bad(verb + " <x> <y> | " + verb + " @<name>");
        }
        lastPointer_ = pos;
        if (verb == "down") driver_.PointerDown(pos);
        if (verb == "move") driver_.PointerMove(pos);
        if (verb == "up") driver_.PointerUp(pos);
        if (verb == "tap") {
            driver_.Tap(pos);
            driver_.Step(2);
        } else {
            driver_.Step(1);
        }
        return 0;
    }
    if (verb == "drag") {
        const std::string usage = "drag <from> <to> [<then> ...] <frames|seconds>s";
        std::vector<host::Vec2> path;
        size_t at = 1;
        while (at + 1 < w.size()) {
            host::Vec2 p;
            bool ok = false;
            const bool named = w[at][0] == '@';
            at = point(at, p, ok);
            if (!ok) return named ? 1 : bad(usage);
            path.push_back(p);
        }
        const int frames = at + 1 == w.size() ? FramesFor(w[at]) : -1;
        if (path.size() < 2 || frames < 1) return bad(usage);
        DragAlong(path, frames);
        lastPointer_ = path.back();
        return 0;
    }
    if (verb == "back") {
        driver_.BackKey();
        driver_.Step(1);
        return 0;
    }
    if (verb == "type") {
        std::string text;
        for (size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
        driver_.TypeText(text);
        driver_.Step(1);
        return 0;
    }
    if (verb == "until-scene") {
        if (w.size() < 2 || w.size() > 3) return bad("until-scene <name> [<seconds>]");
        float seconds = 30.0f;
        if (w.size() == 3 && !ParseFloat(w[2], seconds))
            return bad("until-scene <name> [<seconds>]");
        const int frames = static_cast<int>(seconds / driver_.frameTime());
        const auto ready = [&] {
            return probe_.sceneReady ? probe_.sceneReady(world_, w[1])
                                     : world_.activeSceneName() == w[1];
        };
        if (!driver_.RunUntil(ready, frames))
            return Fail(line, "scene " + w[1] + " not reached; active scene is " +
                                  world_.activeSceneName());
        return 0;
    }
    if (verb == "print") return PrintCommand(w, line);
    if (verb == "expect-scene") {
        if (w.size() != 2) return bad("expect-scene <name>");
        if (world_.activeSceneName() != w[1])
            return Fail(line,
                        "expected scene " + w[1] + ", active scene is " + world_.activeSceneName());
        return 0;
    }
    return bad(
        "a command: wait, down, move, up, tap, drag, back, type, until-scene, print, expect-scene");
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

int ScriptRunner::PrintCommand(const std::vector<std::string>& w, int line) {
    const std::string what = w.size() > 1 ? w[1] : "state";
    if (what == "state" && w.size() <= 2) {
        Print(probe_.state ? probe_.state(world_) : "{}");
    } else if (what == "scene" && w.size() == 2) {
        Print("{\"scene\":" + JsonText(world_.activeSceneName()) + "}");
    } else if (what == "key" && w.size() == 3) {
        const host::SettingsStore& s = world_.settings();
        std::string value = "null";
        if (s.HasKey(w[2])) {
            const int sentinel = -2147483647;
            const int i = s.GetInt(w[2], sentinel);
            if (i != sentinel)
                value = std::to_string(i);
            else if (const float f = s.GetFloat(w[2], -1e30f); f != -1e30f)
                value = std::to_string(f);
            else
                value = JsonText(s.GetString(w[2], ""));
        }
        Print("{\"key\":" + JsonText(w[2]) + ",\"value\":" + value + "}");
    } else if (what == "active" && w.size() == 3) {
        const bool active = world_.FindObject(w[2]) != nullptr;
        Print("{\"object\":" + JsonText(w[2]) + ",\"active\":" + (active ? "true" : "false") + "}");
    } else if (what == "position" && w.size() == 3) {
        const auto at = PositionOf(w[2]);
        const auto number = [](float v) {
            return std::to_string(static_cast<int>(std::lround(v)));
        };
        Print("{\"object\":" + JsonText(w[2]) +
              (at ? ",\"x\":" + number(at->x) + ",\"y\":" + number(at->y)
                  : std::string(",\"x\":null,\"y\":null")) +
              "}");
    } else if (what == "text" && w.size() == 3) {
        const auto text = ShownText(world_, w[2]);
        Print("{\"object\":" + JsonText(w[2]) + ",\"text\":" + (text ? JsonText(*text) : "null") +
              "}");
    } else {
        Print("{\"error\":" +
              JsonText("bad command, expected: print [state|scene|key <name>|active "
                       "<name>|position <name>|text <name>]") +
              ",\"line\":" + std::to_string(line) + "}");
        return 2;
    }
    return 0;
}

}  // namespace app
