#pragma once
// What the last frame cost the GPU: draw calls, and drawn copies of meshes.

namespace desktop {

struct DrawStats {
    int drawCalls = 0;
    int instances = 0;
    int cameras = 0;

    void Clear() { *this = DrawStats{}; }
};

}  // namespace desktop
