#pragma once
// What one camera sees, without drawing anything: its matrices and frustum planes, which
// renderers lie in it, and the part of the view a mirror covers. A mirror looks its
// reflection up by screen position, so a reflection rendered for it needs only that part of
// the picture; the view rendering the reflection is narrowed to it.

#include "host/Math.h"

namespace host {
class Camera;
class RenderTexture;
class Renderer;
}  // namespace host

namespace desktop {

struct CameraView {
    host::Mat4 viewProjection{1.0f};
    host::Vec3 position{0.0f};
    host::Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    // Left, right, bottom, top, near, far; a point is inside when it is on the positive side
    // of every plane.
    host::Vec4 planes[6];
    int mask = -1;
    int camera = 0;  // instance number
    host::Vec4 viewport{0.0f};
    const host::RenderTexture* target = nullptr;
    bool scissored = false;
    host::Vec4 scissor{0.0f};  // x, y, width, height in the target's pixels
};

// The part of the view, in normalised device x and y (min, max), that a mirror drawn by a
// camera covers, and the picture it looks its reflection up in.
struct MirrorFocus {
    const host::RenderTexture* target = nullptr;
    host::Vec4 area{-1.0f, -1.0f, 1.0f, 1.0f};
};

class SceneView {
public:
    SceneView() = delete;

    static CameraView Of(const host::Camera& camera, int width, int height);
    // Whether the renderer's bounds reach into the view, and how far their centre is.
    static bool InView(const CameraView& view, const host::Renderer& renderer, float& distance);
    // Where `renderer`, drawn by `view`, looks a reflection up by screen position; no target
    // when it does not.
    static MirrorFocus FocusOf(const CameraView& view, const host::Renderer& renderer);
    // Narrows the view to the focus, and `margin` texels more on each side, when the view
    // draws into the focus's picture (and the picture is not read back whole).
    static void Narrow(CameraView& view, const MirrorFocus& focus, bool readBack, float margin);
};

}  // namespace desktop
