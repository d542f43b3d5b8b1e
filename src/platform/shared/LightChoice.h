#pragma once
// The lights a camera's lit surfaces get: the scene's enabled lights, brightest first, as many
// as the programs take; the first few per pixel, the rest at the corners. A scene without
// lights gets a key and a fill placed relative to the camera, so any view is well lit.

#include <functional>
#include <vector>

#include "host/Math.h"

namespace host {
class Light;
}

namespace desktop {

struct LightSet {
    static constexpr int kMaxLights = 4;

    int count = 0;  // lit at all, the first `pixel` of them per pixel
    int pixel = 0;
    // Toward the light (w 0) or its position (w 1); colour times intensity, 1 / range in w.
    host::Vec4 vectors[kMaxLights]{};
    host::Vec4 colors[kMaxLights]{};
    host::Vec3 keyColor{0.0f};  // of the highlight, from the first light lit per pixel
    host::Vec3 ambient{0.0f};
    int directional = 0;  // how many of the first lights are directional
};

class LightChoice {
public:
    LightChoice() = delete;

    // `right`, `up` and `forward` are the camera's axes, for the default rig.
    // `shines` says which of `lights` are lit: by default those active and enabled; a scene
    // still being built asks for those that will be.
    static LightSet For(const std::vector<host::Light*>& lights, const host::Vec3& ambient,
                        int pixelLightCount, const host::Vec3& right, const host::Vec3& up,
                        const host::Vec3& forward,
                        const std::function<bool(const host::Light&)>& shines = {});
};

}  // namespace desktop
