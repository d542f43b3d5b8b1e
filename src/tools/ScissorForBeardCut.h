#pragma once
// Trims long beard pieces short with scissors.

#include <memory>

#include "tools/Scissors.h"

namespace host {
class Material;
}

class ScissorForBeardCut : public Scissors {
public:
    // The look of a trimmed piece.
    std::shared_ptr<host::Material> mat;

    void OnCollisionDetection(host::ContactVolume& other) override;
};
