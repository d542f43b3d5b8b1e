/*
 * For each viewing camera the code finds or builds a hidden camera, copies the viewer's settings
 * to it, gives it a mirrored view and a clipped projection, renders it into one shared texture and
 * hands that texture to the materials. Global lighting state is changed for the render and put
 * back afterwards, so the order of the steps matters. Textures and cameras are created on demand
 * and released when the component is disabled; the next draw builds them again.
 */
#include "presentation/MirrorReflection1.h"

#include <string>

#include "host/Camera.h"
#include "host/Lighting.h"
#include "host/Material.h"
#include "host/RenderTexture.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/World.h"

namespace {

// Layer 4 never shows in a reflection, whatever the mirror's own mask says.
constexpr int kNeverReflectedLayers = 1 << 4;
// Depth buffer bits of the reflection texture.
constexpr int kDepthBits = 16;

}  // namespace

void MirrorReflection1::OnWillDraw(host::Camera& cam) {
    if (!isActiveAndEnabled()) return;
    host::Renderer* rend = object().GetComponent<host::Renderer>();
    if (!rend || rend->sharedMaterials().empty() || !rend->sharedMaterials().front() ||
        !rend->enabled())
        return;
    // The flag is shared by all mirrors. Every return comes before it is set, so a new early
    // return further down would have to clear it or no mirror would update again.
    if (s_InsideRendering) return;
    s_InsideRendering = true;

    host::Camera* reflectionCamera = nullptr;
    CreateMirrorObjects(cam, reflectionCamera);

    const host::Vec3 pos = object().position();
    const host::Vec3 normal = object().up();

    host::Lighting& lighting = world().Get<host::Lighting>();
    // The count is global to the world, so it is saved here and restored after the render.
    const int oldPixelLightCount = lighting.pixelLightCount();
    if (m_DisablePixelLights) lighting.SetPixelLightCount(0);

    UpdateCameraModes(cam, reflectionCamera);

    // The offset moves the plane along its normal. A mirror at height 2 facing straight up with
    // offset 0.07 gives d = -2.07, which is the plane y = 2.07.
    const float d = -glm::dot(normal, pos) - m_ClipPlaneOffset;
    const host::Vec4 reflectionPlane(normal, d);
    host::Mat4 reflection(0.0f);
    CalculateReflectionMatrix(reflection, reflectionPlane);

    host::SceneObject& camObject = cam.object();
    const host::Vec3 oldpos = camObject.position();
    const host::Vec3 newpos = host::Vec3(reflection * host::Vec4(oldpos, 1.0f));
    // The rightmost matrix applies first: world points are reflected, then seen through the
    // viewer's own view.
    reflectionCamera->SetWorldToCameraMatrix(cam.worldToCameraMatrix() * reflection);

    // This reads the reflection camera's view matrix, so it must follow the call that sets it. The
    // resulting plane then replaces the near plane of the viewer's projection.
    const host::Vec4 clipPlane = CameraSpacePlane(*reflectionCamera, pos, normal, 1.0f);
    reflectionCamera->SetProjectionMatrix(cam.CalculateObliqueMatrix(clipPlane));

    // With the default mask of -1 every layer except 4 is drawn.
    reflectionCamera->cullingMask = m_ReflectLayers & ~kNeverReflectedLayers;
    reflectionCamera->targetTexture = m_ReflectionTexture;

    // The mirrored view flips every triangle's winding.
    lighting.invertCulling = true;
    host::SceneObject& rcObject = reflectionCamera->object();
    rcObject.SetPosition(newpos);
    const host::Vec3 euler = camObject.eulerAngles();
    rcObject.SetEulerAngles(host::Vec3(0.0f, euler.y, euler.z));
    reflectionCamera->Render();
    rcObject.SetPosition(oldpos);
    // Culling is global too; left inverted, later draws would show back faces instead of front
    // ones.
    lighting.invertCulling = false;

    // The texture is assigned to shared materials, so other objects using the same material get
    // this reflection as well.
    for (const auto& mat : rend->sharedMaterials())
        if (mat && mat->HasProperty("_ReflectionTex"))
            mat->SetTexture("_ReflectionTex", m_ReflectionTexture);

    if (m_DisablePixelLights) lighting.SetPixelLightCount(oldPixelLightCount);
    s_InsideRendering = false;
}

void MirrorReflection1::OnDisable() {
    m_ReflectionTexture.reset();
    // A reflection camera may already be gone, in which case only its map entry is dropped.
    for (auto& [viewer, reflectionCamera] : m_ReflectionCameras)
        if (host::Camera* rc = reflectionCamera.get()) world().Destroy(rc->object());
    m_ReflectionCameras.clear();
}

void MirrorReflection1::CreateMirrorObjects(host::Camera& currentCamera,
                                            host::Camera*& reflectionCamera) {
    // The texture is rebuilt on first use and whenever m_TextureSize changes, so the size can be
    // altered while running.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
        m_ReflectionTexture =
            std::make_shared<host::RenderTexture>(m_TextureSize, m_TextureSize, kDepthBits);
        m_ReflectionTexture->name = "__MirrorReflection" + std::to_string(GetInstanceID());
        m_ReflectionTexture->isPowerOfTwo = true;
        m_OldReflectionTextureSize = m_TextureSize;
    }

    auto found = m_ReflectionCameras.find(currentCamera.GetInstanceID());
    // An entry whose camera has been destroyed counts as missing and is overwritten with a new one
    // below.
    if (found != m_ReflectionCameras.end() && found->second) {
        reflectionCamera = found->second.get();
        return;
    }

    // Built switched off, so the camera never joins the cameras the backend draws each frame
    // (which it may be walking right now): it draws only when the mirror asks.
    const std::string name = "Mirror Refl Camera id" + std::to_string(GetInstanceID()) + " for " +
                             std::to_string(currentCamera.GetInstanceID());
    const auto builder = host::Template::Make(
        name, [](host::SceneObject& root) { root.AddComponent<host::Camera>().SetEnabled(false); });
    host::SceneObject& go = world().Instantiate(*builder);
    go.SetPosition(object().position());
    go.SetRotation(object().rotation());
    reflectionCamera = go.GetComponent<host::Camera>();
    m_ReflectionCameras[currentCamera.GetInstanceID()] = reflectionCamera;
}

// Runs before every reflection render, so changes to the viewer's lens or background carry over to
// the mirror.
void MirrorReflection1::UpdateCameraModes(const host::Camera& src, host::Camera* dest) const {
    if (!dest) return;
    // The host's cameras carry no sky-box component (nor lens flares), so of the sky only the
    // clear mode is copied.
    dest->clearFlags = src.clearFlags;
    dest->backgroundColor = src.backgroundColor;
    dest->farClipPlane = src.farClipPlane;
    dest->nearClipPlane = src.nearClipPlane;
    dest->orthographic = src.orthographic;
    dest->fieldOfView = src.fieldOfView;
    dest->SetAspect(src.aspect());
    dest->orthographicSize = src.orthographicSize;
}

// Builds p - 2(n.p + d)n as a matrix, which is a true reflection only when the normal has length
// 1. For the plane y = 2.07, m[1][1] is -1 and m[3][1] is 4.14, so a point at height 5 lands at
// -0.86, equally far below the plane.
void MirrorReflection1::CalculateReflectionMatrix(host::Mat4& reflectionMat,
                                                  const host::Vec4& plane) {
    // glm indexes [column][row].
    host::Mat4& m = reflectionMat;
    m[0][0] = 1.0f - 2.0f * plane[0] * plane[0];
    m[1][0] = -2.0f * plane[0] * plane[1];
    m[2][0] = -2.0f * plane[0] * plane[2];
    m[3][0] = -2.0f * plane[3] * plane[0];

    m[0][1] = -2.0f * plane[1] * plane[0];
    m[1][1] = 1.0f - 2.0f * plane[1] * plane[1];
    m[2][1] = -2.0f * plane[1] * plane[2];
    m[3][1] = -2.0f * plane[3] * plane[1];

    m[0][2] = -2.0f * plane[2] * plane[0];
    m[1][2] = -2.0f * plane[2] * plane[1];
    m[2][2] = 1.0f - 2.0f * plane[2] * plane[2];
    m[3][2] = -2.0f * plane[3] * plane[2];

    m[0][3] = 0.0f;
    m[1][3] = 0.0f;
    m[2][3] = 0.0f;
    m[3][3] = 1.0f;
}

host::Vec4 MirrorReflection1::CameraSpacePlane(const host::Camera& cam, const host::Vec3& pos,
                                               const host::Vec3& normal, float sideSign) const {
    const host::Vec3 offsetPos = pos + normal * m_ClipPlaneOffset;
    const host::Mat4 m = cam.worldToCameraMatrix();
    const host::Vec3 cpos = host::Vec3(m * host::Vec4(offsetPos, 1.0f));
    // The w of 0 keeps the camera's translation out of the direction. A sideSign of -1 would flip
    // the normal and, through the dot product, the distance too, so the plane would keep its other
    // side.
    const host::Vec3 cnormal = glm::normalize(host::Vec3(m * host::Vec4(normal, 0.0f))) * sideSign;
    return host::Vec4(cnormal, -glm::dot(cpos, cnormal));
}
