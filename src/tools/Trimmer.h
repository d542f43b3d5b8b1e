#pragma once
// Trims long beard pieces short on downward strokes.

#include <memory>

#include "tools/Trimmers.h"

namespace host {
class Material;
}

class Trimmer : public Trimmers {
public:
    // The look of a trimmed piece.
    std::shared_ptr<host::Material> mat;

    void OnCollisionDetection(host::ContactVolume& other) override;
};
