#include "host/Input.h"

#include "host/World.h"

namespace host {

Input::Input(World& world) : world_(world) {
    world_.AddPhaseHook(World::Phase::Input, this, [this] { BeginFrame(); });
}

Input::~Input() {
    world_.RemovePhaseHooks(this);
}

void Input::PressPointer(Vec2 position) {
    Queue(PointerEvent::Kind::Press, position);
}

void Input::ReleasePointer(Vec2 position) {
    Queue(PointerEvent::Kind::Release, position);
}

void Input::MovePointer(Vec2 position) {
    Queue(PointerEvent::Kind::Move, position);
}

void Input::SetPointer(bool down, Vec2 position) {
    if (down == queuedDown_)
        MovePointer(position);
    else if (down)
        PressPointer(position);
    else
        ReleasePointer(position);
}

void Input::PressBackKey() {
    ++backKeyPresses_;
}

void Input::TypeText(std::string_view utf8) {
    pendingText_.append(utf8);
}

void Input::Queue(PointerEvent::Kind kind, Vec2 position) {
    // Moves in a row only matter for where they end.
    if (kind == PointerEvent::Kind::Move && !events_.empty() &&
        events_.back().kind == PointerEvent::Kind::Move) {
        events_.back().position = position;
        return;
    }
    if (kind == PointerEvent::Kind::Press) queuedDown_ = true;
    if (kind == PointerEvent::Kind::Release) queuedDown_ = false;
    events_.push_back({kind, position});
}

void Input::BeginFrame() {
    wentDown_ = false;
    wentUp_ = false;
    // Take events up to and including the first change of state; what follows waits for the
    // next frame, so every press and release gets a frame of its own at its own position.
    while (!events_.empty()) {
        const PointerEvent e = events_.front();
        events_.pop_front();
        position_ = e.position;
        if (e.kind == PointerEvent::Kind::Press && !down_) {
            down_ = true;
            wentDown_ = true;
            break;
        }
        if (e.kind == PointerEvent::Kind::Release && down_) {
            down_ = false;
            wentUp_ = true;
            break;
        }
    }
    backKeyWentDown_ = backKeyPresses_ > 0;
    if (backKeyWentDown_) --backKeyPresses_;
    typedText_.swap(pendingText_);
    pendingText_.clear();
}

}  // namespace host
