/*
 * Lists the running cameras and wraps each explicit draw so that current() names its camera, even
 * when draws nest.
 */
#include "host/Cameras.h"

#include <algorithm>

#include "host/Camera.h"

namespace host {

void Cameras::Render(Camera& camera) {
    if (!render_) return;
    Camera* before = current();
    SetCurrent(&camera);
    render_(camera);
    SetCurrent(before);
}

void Cameras::Add(Camera& camera) {
    running_.push_back(&camera);
}

void Cameras::Remove(Camera& camera) {
    running_.erase(std::remove(running_.begin(), running_.end(), &camera), running_.end());
}

}  // namespace host
