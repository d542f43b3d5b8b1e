#pragma once
// The running cameras of a world and the one drawing now. Reached as world.Get<Cameras>().
// The backend draws the cameras in `all()` by depth, names each in SetCurrent while it draws
// it, and installs the drawing of one camera so explicit renders (the mirror's) work.

#include <functional>
#include <vector>

#include "host/Object.h"

namespace host {

class Camera;
class World;

class Cameras {
public:
    explicit Cameras(World&) {}

    // Cameras enabled on active objects, in the order they were enabled.
    const std::vector<Camera*>& all() const { return running_; }

    Camera* current() const { return current_.get(); }
    void SetCurrent(Camera* camera) { current_ = camera; }

    void SetRenderer(std::function<void(Camera&)> render) { render_ = std::move(render); }
    // Whether a backend draws the world (a run without a screen has none).
    bool drawn() const { return static_cast<bool>(render_); }
    // Draws one camera now, as the current camera, then restores the one drawing before.
    void Render(Camera& camera);

private:
    friend class Camera;
    void Add(Camera& camera);
    void Remove(Camera& camera);

    std::vector<Camera*> running_;
    Ref<Camera> current_;
    std::function<void(Camera&)> render_;
};

}  // namespace host
