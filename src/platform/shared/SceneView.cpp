/*
 * Turns a camera into its view-projection matrix, axes and six frustum planes, tests boxes against
 * those planes, and cuts a view down to the screen area a mirror fills. FocusOf takes the view
 * that looks at the mirror; its result goes to Narrow along with the view that draws into the
 * mirror's picture. Narrow replaces the side planes InView reads, so it has to run before culling
 * to spare any renderers. Nothing is kept between calls.
 */
#include "platform/shared/SceneView.h"

#include <algorithm>
#include <iterator>

#include "host/Camera.h"
#include "host/Material.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"

namespace desktop {
namespace {

// glm indexes a matrix by column first, so a row is gathered across the four columns.
host::Vec4 Row(const host::Mat4& m, int i) {
    return {m[0][i], m[1][i], m[2][i], m[3][i]};
}

}  // namespace

CameraView SceneView::Of(const host::Camera& camera, int width, int height) {
    CameraView v;
    const host::Mat4 view = camera.worldToCameraMatrix();
    v.viewProjection = camera.projectionMatrix() * view;
    const host::Mat4 toWorld = glm::inverse(view);
    v.position = host::Vec3(toWorld[3]);
    v.right = glm::normalize(host::Vec3(toWorld[0]));
    v.up = glm::normalize(host::Vec3(toWorld[1]));
    v.forward = -glm::normalize(host::Vec3(toWorld[2]));
    const host::Vec4 row0 = Row(v.viewProjection, 0), row1 = Row(v.viewProjection, 1);
    const host::Vec4 row2 = Row(v.viewProjection, 2), row3 = Row(v.viewProjection, 3);
    // A point is inside when -w <= x, y, z <= w in clip space, so x >= -w becomes row3 + row0. The
    // planes are not scaled to unit length: only the sign of a point's result is meaningful, not
    // its size.
    const host::Vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1,
                                  row3 - row1, row3 + row2, row3 - row2};
    std::copy(std::begin(planes), std::end(planes), std::begin(v.planes));
    v.mask = camera.cullingMask;
    v.camera = camera.GetInstanceID();
    v.viewport = host::Vec4(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    v.target = camera.targetTexture.get();
    return v;
}

bool SceneView::InView(const CameraView& view, const host::Renderer& renderer, float& distance) {
    const host::Bounds b = renderer.bounds();
    // Without a box there is nothing to cull by, so the renderer always counts as in view.
    if (b.empty) {
        distance = glm::distance(view.position, renderer.object().position());
        return true;
    }
    // Measured to the centre: a floor or a wall the camera stands over is near at its nearest
    // point, yet most of it lies behind what stands on it, so it draws after those.
    distance = glm::distance(view.position, (b.min + b.max) * 0.5f);
    for (const host::Vec4& p : view.planes) {
        // The box corner farthest along the plane's normal decides.
        const host::Vec3 n(p);
        const host::Vec3 corner(n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y,
                                n.z >= 0 ? b.max.z : b.min.z);
        // Errs toward drawing: a box outside the frustum near an edge may lie wholly behind no
        // single plane, and is then kept.
        if (glm::dot(n, corner) + p.w < 0.0f) return false;
    }
    return true;
}

MirrorFocus SceneView::FocusOf(const CameraView& view, const host::Renderer& renderer) {
    MirrorFocus focus;
    const host::Material* m = renderer.material().get();
    if (!m || m->shader().name() != "Mirror") return focus;
    auto it = m->textures().find("_ReflectionTex");
    if (it == m->textures().end() || !it->second.renderTexture) return focus;
    const host::Bounds b = renderer.bounds();
    if (b.empty) return focus;
    host::Vec2 lo(1.0f), hi(-1.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const host::Vec3 p(corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                           corner & 4 ? b.max.z : b.min.z);
        const host::Vec4 clip = view.viewProjection * host::Vec4(p, 1.0f);
        // A corner behind the eye projects nowhere useful: the mirror may cover anything.
        if (clip.w <= 1e-4f) return focus;
        const host::Vec2 ndc = host::Vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    focus.target = it->second.renderTexture.get();
    // A mirror wholly off one side collapses to zero width or height at that edge.
    focus.area = host::Vec4(glm::max(lo, host::Vec2(-1.0f)), glm::min(hi, host::Vec2(1.0f)));
    return focus;
}

void SceneView::Narrow(CameraView& view, const MirrorFocus& focus, bool readBack, float margin) {
    if (!focus.target || view.target != focus.target || readBack) return;
    const host::Vec2 size(view.viewport.z, view.viewport.w);
    // For example, x from -0.5 to 0.25 in a picture 800 wide gives texels 200 to 500; a margin of
    // 2 makes it 198 to 502, so the scissor starts at 198 and is 304 wide.
    const host::Vec2 lo = glm::max(
        glm::floor((host::Vec2(focus.area.x, focus.area.y) * 0.5f + 0.5f) * size) - margin,
        host::Vec2(0.0f));
    const host::Vec2 hi = glm::min(
        glm::ceil((host::Vec2(focus.area.z, focus.area.w) * 0.5f + 0.5f) * size) + margin, size);
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    view.scissored = true;
    view.scissor = host::Vec4(lo, hi - lo);
    // The side planes through the edges of that part of the view, in the order Of makes
    // them: left, right, bottom, top.
    const host::Vec2 ndcLo = lo / size * 2.0f - 1.0f;
    const host::Vec2 ndcHi = hi / size * 2.0f - 1.0f;
    const host::Vec4 row0 = Row(view.viewProjection, 0), row1 = Row(view.viewProjection, 1);
    const host::Vec4 row3 = Row(view.viewProjection, 3);
    // x >= ndcLo.x * w, which for -1 is the plane Of makes. The edges come from the rounded
    // texels, so culling and scissor agree; near and far stay as they were.
    view.planes[0] = row0 - ndcLo.x * row3;
    view.planes[1] = ndcHi.x * row3 - row0;
    view.planes[2] = row1 - ndcLo.y * row3;
    view.planes[3] = ndcHi.y * row3 - row1;
}

}  // namespace desktop
