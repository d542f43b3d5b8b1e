#pragma once
// Writes what the player does in a windowed game as a script for the headless runner: presses,
// moves, releases, the back key and typed text, with the frames waited in between.

#include <fstream>
#include <string>

#include "host/Math.h"

namespace host {
class World;
}

namespace app {

class Recorder {
public:
    // Starts recording the world's input into `file`; false when the file can't be written.
    bool Start(host::World& world, const std::string& file);
    ~Recorder();

private:
    void Observe();
    void Line(const std::string& command);

    host::World* world_ = nullptr;
    std::ofstream out_;
    long long waited_ = 0;
    host::Vec2 last_{-1.0f};
};

}  // namespace app
