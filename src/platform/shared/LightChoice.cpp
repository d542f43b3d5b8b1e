#include "platform/shared/LightChoice.h"

#include <algorithm>

#include "host/Light.h"
#include "host/SceneObject.h"

namespace desktop {
namespace {

struct LightValue {
    host::Vec4 vector;
    host::Vec4 color;
    float strength = 0.0f;
};

// A warm key from the front-left of the view and a cooler, weaker fill from the right.
std::vector<LightValue> DefaultRig(const host::Vec3& right, const host::Vec3& up,
                                   const host::Vec3& forward) {
    const host::Vec3 key = glm::normalize(-right * 0.6f + up * 0.55f - forward * 0.6f);
    const host::Vec3 fill = glm::normalize(right * 0.8f + up * 0.1f - forward * 0.4f);
    return {
        {host::Vec4(key, 0.0f), host::Vec4(1.0f, 0.95f, 0.88f, 0.0f), 1.0f},
        {host::Vec4(fill, 0.0f), host::Vec4(0.32f, 0.34f, 0.38f, 0.0f), 0.3f},
    };
}

LightValue ValueOf(const host::Light& l) {
    LightValue v;
    if (l.type == host::Light::Type::Directional) {
        v.vector = host::Vec4(-l.object().forward(), 0.0f);
        v.color = host::Vec4(l.color * l.intensity, 0.0f);
    } else {
        v.vector = host::Vec4(l.object().position(), 1.0f);
        v.color = host::Vec4(l.color * l.intensity, 1.0f / std::max(l.range, 1e-4f));
    }
    v.strength = l.intensity * std::max({l.color.r, l.color.g, l.color.b});
    return v;
}

}  // namespace

LightSet LightChoice::For(const std::vector<host::Light*>& sceneLights, const host::Vec3& ambient,
                          int pixelLightCount, const host::Vec3& right, const host::Vec3& up,
                          const host::Vec3& forward,
                          const std::function<bool(const host::Light&)>& shines) {
    std::vector<LightValue> lights;
    for (const host::Light* l : sceneLights)
        if (shines ? shines(*l) : l->isActiveAndEnabled()) lights.push_back(ValueOf(*l));
    // Lights switched off still count as the scene's own: no default rig joins them.
    if (sceneLights.empty()) lights = DefaultRig(right, up, forward);
    std::stable_sort(lights.begin(), lights.end(), [](const LightValue& a, const LightValue& b) {
        return a.strength > b.strength;
    });
    // Lights beyond the pixel-light count are lit at the corners, as far as there is room.
    LightSet set;
    set.ambient = ambient;
    set.count = std::min(static_cast<int>(lights.size()), LightSet::kMaxLights);
    set.pixel = std::min(set.count, pixelLightCount);
    // Unused slots still give the highlight a direction to work with, and no light.
    for (host::Vec4& v : set.vectors) v = host::Vec4(0.0f, 1.0f, 0.0f, 0.0f);
    for (int i = 0; i < set.count; ++i) {
        set.vectors[i] = lights[static_cast<size_t>(i)].vector;
        set.colors[i] = lights[static_cast<size_t>(i)].color;
        if (set.directional == i && set.vectors[i].w == 0.0f) ++set.directional;
    }
    // Only a light lit per pixel makes a highlight.
    if (set.pixel > 0) set.keyColor = host::Vec3(set.colors[0]);
    return set;
}

}  // namespace desktop
