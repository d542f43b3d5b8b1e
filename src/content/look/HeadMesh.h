#pragma once
// The customer's head and eyes. The head carries two blend shapes: 0 "EyesClosed" (the upper
// lids come down to meet the lower ones) and 1 "Pain" (brows pulled down and together, lips
// drawn back from clenched teeth). Both meshes map onto the skin palette, so they share the
// face material.

#include <memory>

#include "host/Mesh.h"

namespace content {

class HeadMesh {
public:
    static constexpr int kEyesClosedShape = 0;
    static constexpr int kPainShape = 1;

    // Skin, ears, lids, brows and lips in head space.
    static std::shared_ptr<host::Mesh> Head();
    // Both eyeballs, looking along +Z.
    static std::shared_ptr<host::Mesh> Eyes();
};

}  // namespace content
