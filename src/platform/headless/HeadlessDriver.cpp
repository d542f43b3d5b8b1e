/*
 * Advances a world frame by frame, feeding it scripted input first. The input methods queue
 * closures through At into script_, whose front entry is the next frame; RunFrame takes that
 * entry, applies it to the world's Input and then runs the frame. Step, RunSeconds and RunUntil
 * all advance through RunFrame.
 */
#include "platform/headless/HeadlessDriver.h"

#include <cmath>

namespace headless {

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame();
}

void HeadlessDriver::RunSeconds(float seconds) {
    // The small subtraction absorbs float error: a quotient a hair above 6 gives 6 frames, not 7.
    Step(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f)));
}

// Checks before each frame and once after the last, so a condition that already holds runs no
// frame.
bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        RunFrame();
    }
    return condition();
}

void HeadlessDriver::RunFrame() {
    if (!script_.empty()) {
        // Taken off the queue before running, so a feed that queues more input reaches a later
        // frame.
        const std::vector<Feed> feeds = std::move(script_.front());
        script_.pop_front();
        host::Input& input = world_.Get<host::Input>();
        for (const Feed& f : feeds) f(input);
    }
    if (frame_)
        frame_(frameTime_);
    else
        world_.RunFrame(frameTime_);
}

void HeadlessDriver::At(size_t frame, Feed feed) {
    if (script_.size() <= frame) script_.resize(frame + 1);
    script_[frame].push_back(std::move(feed));
}

void HeadlessDriver::PointerDown(host::Vec2 position) {
    At(0, [position](host::Input& in) { in.PressPointer(position); });
}

void HeadlessDriver::PointerMove(host::Vec2 position) {
    At(0, [position](host::Input& in) { in.MovePointer(position); });
}

void HeadlessDriver::PointerUp(host::Vec2 position) {
    At(0, [position](host::Input& in) { in.ReleasePointer(position); });
}

void HeadlessDriver::Tap(host::Vec2 position) {
    PointerDown(position);
    PointerUp(position);
}

// Two frames from x = 0 to 10 give down at 0, moves to 5 and 10, then up in the fourth frame.
void HeadlessDriver::Drag(host::Vec2 from, host::Vec2 to, int frames) {
    if (frames < 1) frames = 1;
    PointerDown(from);
    for (int i = 1; i <= frames; ++i) {
        const host::Vec2 p =
            from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        At(static_cast<size_t>(i), [p](host::Input& in) { in.MovePointer(p); });
    }
    At(static_cast<size_t>(frames) + 1, [to](host::Input& in) { in.ReleasePointer(to); });
}

void HeadlessDriver::BackKey() {
    At(0, [](host::Input& in) { in.PressBackKey(); });
}

void HeadlessDriver::TypeText(std::string_view utf8) {
    At(0, [text = std::string(utf8)](host::Input& in) { in.TypeText(text); });
}

}  // namespace headless
