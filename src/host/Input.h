#pragma once
// The primary pointer, the back key and typed text. The backend feeds raw events between
// frames; at the start of each frame (the input phase) they become this frame's state, which
// every hook of the frame sees alike. A frame takes at most one press or release, so a press
// and a release that arrive between two frames still give one frame that went down and a
// later one that went up. Positions are pixels from the bottom-left corner, y up.

#include <deque>
#include <string>
#include <string_view>

#include "host/Math.h"

namespace host {

class World;

class Input {
public:
    // Stands for a backspace in typed text.
    static constexpr char kBackspace = '\b';

    explicit Input(World& world);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Fed by the backend, consumed from the next frame on in the order given.
    void PressPointer(Vec2 position);
    void ReleasePointer(Vec2 position);
    void MovePointer(Vec2 position);
    // For backends that poll: the pointer as it is now.
    void SetPointer(bool down, Vec2 position);
    void PressBackKey();
    // UTF-8 text typed on the keyboard; kBackspace deletes.
    void TypeText(std::string_view utf8);

    // This frame's state.
    bool pointerWentDown() const { return wentDown_; }
    // From the frame the pointer went down up to the frame before it went up.
    bool pointerHeld() const { return down_; }
    bool pointerWentUp() const { return wentUp_; }
    Vec2 pointerPosition() const { return position_; }
    bool backKeyWentDown() const { return backKeyWentDown_; }
    const std::string& typedText() const { return typedText_; }

    // Whether touches beyond the first are reported; only stored, the pointer is always the
    // primary one.
    bool multiTouchEnabled() const { return multiTouchEnabled_; }
    void SetMultiTouchEnabled(bool on) { multiTouchEnabled_ = on; }

private:
    struct PointerEvent {
        enum class Kind { Press, Release, Move } kind;
        Vec2 position;
    };

    void Queue(PointerEvent::Kind kind, Vec2 position);
    void BeginFrame();

    World& world_;
    std::deque<PointerEvent> events_;
    bool queuedDown_ = false;  // the pointer's state once every queued event is taken
    bool down_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    Vec2 position_{0.0f};
    int backKeyPresses_ = 0;
    bool backKeyWentDown_ = false;
    std::string pendingText_;
    std::string typedText_;
    bool multiTouchEnabled_ = true;
};

}  // namespace host
