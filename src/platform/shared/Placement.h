#pragma once
// Where one drawn copy of a mesh goes: its model matrix and the matrix for its normals.

#include "host/Math.h"

namespace desktop {

struct Placement {
    host::Mat4 model{1.0f};
    glm::mat3 normal{1.0f};
};

}  // namespace desktop
