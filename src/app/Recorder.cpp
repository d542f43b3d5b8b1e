#include "app/Recorder.h"

#include <cmath>

#include "host/Input.h"
#include "host/Screen.h"
#include "host/World.h"

namespace app {

bool Recorder::Start(host::World& world, const std::string& file) {
    out_.open(file, std::ios::trunc);
    if (!out_) return false;
    world_ = &world;
    out_ << "# recorded by quenvale --record; replay with quenvale --headless --script " << file << "\n";
    world.AddPhaseHook(host::World::Phase::Late, this, [this] { Observe(); });
    return true;
}

Recorder::~Recorder() {
    if (world_) world_->RemovePhaseHooks(this);
}

void Recorder::Line(const std::string& command) {
    if (waited_ > 0) out_ << "wait " << waited_ << "\n";
    waited_ = 0;
    out_ << command << "\n" << std::flush;
}

void Recorder::Observe() {
    const host::Input& input = world_->Get<host::Input>();
    // Scripts speak in pixels of the 1920 x 1080 screen the headless runner has.
    const host::Screen& screen = world_->Get<host::Screen>();
    const host::Vec2 p = input.pointerPosition() * host::Vec2(1920.0f / static_cast<float>(screen.width()),
                                                               1080.0f / static_cast<float>(screen.height()));
    const std::string at = std::to_string(static_cast<int>(std::lround(p.x))) + " " +
                           std::to_string(static_cast<int>(std::lround(p.y)));
    // Each command runs one frame of its own in the replay, so it replaces one frame of waiting.
    if (input.backKeyWentDown()) Line("back");
    if (input.pointerWentDown()) {
        Line("down " + at);
        last_ = p;
    } else if (input.pointerWentUp()) {
        Line("up " + at);
    } else if (input.pointerHeld() && p != last_) {
        Line("move " + at);
        last_ = p;
    } else {
        ++waited_;
    }
}

}  // namespace app
