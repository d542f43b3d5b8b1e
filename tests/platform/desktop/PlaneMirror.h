#pragma once
// What a mirror does before a camera draws it, for checks and the benchmark (the game's own
// mirror is a game component): a hidden camera draws the scene reflected in the mirror's plane
// (z = planeZ, seen from -z) into `picture`, with the culling reversed for the mirrored
// winding, an oblique near plane so that nothing behind the mirror shows, and no pixel lights;
// the mirror's material shows that picture as "_ReflectionTex".

#include <memory>

#include "host/Camera.h"
#include "host/Component.h"
#include "host/Lighting.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/RenderTexture.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace desktop_test {

class PlaneMirror : public host::Component {
public:
    float planeZ = 0.0f;
    std::shared_ptr<host::RenderTexture> picture;
    host::Camera* reflection = nullptr;
    int renders = 0;

protected:
    void OnWillDraw(host::Camera& camera) override {
        if (&camera == reflection || !reflection) return;
        // Reflection in z = planeZ: z' = 2 planeZ - z.
        host::Mat4 reflect(1.0f);
        reflect[2][2] = -1.0f;
        reflect[3][2] = 2.0f * planeZ;
        const host::Mat4 view = camera.worldToCameraMatrix() * reflect;
        reflection->SetWorldToCameraMatrix(view);
        // The mirror's plane in the reflected view, facing the viewer's side.
        const host::Vec3 point = host::Vec3(view * host::Vec4(0, 0, planeZ, 1));
        const host::Vec3 normal = glm::normalize(host::Vec3(view * host::Vec4(0, 0, -1, 0)));
        reflection->SetProjectionMatrix(
            camera.CalculateObliqueMatrix(host::Vec4(normal, -glm::dot(point, normal))));
        reflection->targetTexture = picture;
        host::Lighting& lighting = world().Get<host::Lighting>();
        const int lights = lighting.pixelLightCount();
        lighting.SetPixelLightCount(0);
        lighting.invertCulling = true;
        reflection->Render();
        lighting.invertCulling = false;
        lighting.SetPixelLightCount(lights);
        object().GetComponent<host::MeshRenderer>()->material()->SetTexture("_ReflectionTex",
                                                                             picture);
        ++renders;
    }
};

}  // namespace desktop_test
