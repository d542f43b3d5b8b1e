#pragma once
// Turns a flat surface into a live mirror. Just before a camera draws the mirror, a hidden
// reflection camera (one per viewing camera) draws the scene reflected in the mirror's plane
// into a square texture, with an oblique near plane so nothing behind the mirror shows; the
// mirror's materials read it as "_ReflectionTex". The mirror's plane passes through its
// object's position with the object's up axis as its normal.

#include <map>
#include <memory>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"

namespace host {
class Camera;
class RenderTexture;
}  // namespace host

class MirrorReflection1 : public host::Component {
public:
    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    int m_ReflectLayers = -1;

protected:
    void OnWillDraw(host::Camera& camera) override;
    void OnDisable() override;

private:
    void CreateMirrorObjects(host::Camera& currentCamera, host::Camera*& reflectionCamera);
    void UpdateCameraModes(const host::Camera& src, host::Camera* dest) const;
    // Planes are (n.x, n.y, n.z, d) meaning n.p + d = 0; points are column vectors (R * v).
    static void CalculateReflectionMatrix(host::Mat4& reflectionMat, const host::Vec4& plane);
    // The clip plane in the camera's view space, pushed `m_ClipPlaneOffset` along the normal.
    host::Vec4 CameraSpacePlane(const host::Camera& cam, const host::Vec3& pos,
                                const host::Vec3& normal, float sideSign) const;

    // Keyed by the viewing camera's instance number, which is never reused in a run.
    std::map<int, host::Ref<host::Camera>> m_ReflectionCameras;
    std::shared_ptr<host::RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;

    // Set while any mirror draws its reflection, so a mirror seen in another one does not
    // start a reflection of its own.
    static inline bool s_InsideRendering = false;
};
