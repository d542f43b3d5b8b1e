#pragma once
// Shows one world through a frame renderer and a sound player for as long as it lives: the
// world's cameras and screen captures are hooked to the renderer, and each frame hands the
// window's events to the world's input, keeps its screen size current, runs the world's frame
// with drawing, keeps its sound in step and frees what the GL no longer needs. The desktop
// window and the browser's canvas both present a world through it.

#include <vector>

#include "platform/shared/WindowEvent.h"

namespace host {
class World;
}

namespace desktop {

class FrameRenderer;
class SoundPlayer;

class WorldPresenter {
public:
    WorldPresenter(host::World& world, FrameRenderer& renderer, SoundPlayer& sound, int width,
                   int height);
    ~WorldPresenter();
    WorldPresenter(const WorldPresenter&) = delete;
    WorldPresenter& operator=(const WorldPresenter&) = delete;

    // One frame `seconds` after the last, on a drawing surface of `width` x `height` pixels.
    void RunFrame(float seconds, const std::vector<WindowEvent>& events, int width, int height);

    host::World& world() { return world_; }

private:
    host::World& world_;
    FrameRenderer& renderer_;
    SoundPlayer& sound_;
    int width_;
    int height_;
};

}  // namespace desktop
