/*
 * Connects a world to the renderer and the sound player and runs its frames. The constructor
 * installs callbacks through which the world asks for camera drawing, screen reading and scene
 * preparation; RunFrame then passes in size and input, lets the world step and draw, and updates
 * sound and renderer afterwards.
 */
#include "platform/shared/WorldPresenter.h"

#include "host/Camera.h"
#include "host/Cameras.h"
#include "host/Input.h"
#include "host/Screen.h"
#include "host/ScreenCapture.h"
#include "host/Texture.h"
#include "host/World.h"
#include "platform/shared/FrameRenderer.h"
#include "platform/shared/InputFeed.h"
#include "platform/shared/SoundPlayer.h"

namespace desktop {

// The callbacks capture this, so the object must stay at its address while they are installed.
WorldPresenter::WorldPresenter(host::World& world, FrameRenderer& renderer, SoundPlayer& sound,
                               int width, int height)
    : world_(world), renderer_(renderer), sound_(sound), width_(width), height_(height) {
    world.Get<host::Cameras>().SetRenderer(
        [this](host::Camera& camera) { renderer_.DrawCamera(world_, camera); });
    world.Get<host::ScreenCapture>().SetReader(
        [this](host::Texture& into) { renderer_.ReadScreen(into, width_, height_); });
    world.Get<host::Screen>().SetSize(width, height);
    world.SetScenePreparer(
        [this](const host::Scene& scene, bool afterSlice) {
            return renderer_.PrepareScene(world_, scene, afterSlice);
        });
    world.SetSceneWarmer(
        [this](const host::Scene&, int frame) { return renderer_.WarmScene(world_, frame); });
}

// Empties the callbacks so that the world, which must still exist here, cannot call into a
// destroyed presenter.
WorldPresenter::~WorldPresenter() {
    world_.Get<host::Cameras>().SetRenderer({});
    world_.Get<host::ScreenCapture>().SetReader({});
    world_.SetScenePreparer({});
    world_.SetSceneWarmer({});
}

void WorldPresenter::RunFrame(float seconds, const std::vector<WindowEvent>& events, int width,
                              int height) {
    // Stored first, because a screen capture during the frame reads with these sizes.
    width_ = width;
    height_ = height;
    // Delivered before the world runs, so that this frame already sees the input.
    InputFeed::Deliver(events, world_.Get<host::Input>());
    host::Screen& screen = world_.Get<host::Screen>();
    if (screen.width() != width || screen.height() != height) screen.SetSize(width, height);
    world_.RunFrame(seconds, [&] { renderer_.DrawFrame(world_, width, height); });
    sound_.Sync(world_);
    renderer_.Sweep();
}

}  // namespace desktop
