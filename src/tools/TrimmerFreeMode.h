#pragma once
// The free-mode trimmer: trims long pieces keeping their dye, and wipes foam off on any stroke.

#include <memory>
#include <vector>

#include "tools/Trimmers.h"

namespace host {
class Material;
}

class TrimmerFreeMode : public Trimmers {
public:
    // Trimmed look by the piece's colour value 0 to 4.
    std::vector<std::shared_ptr<host::Material>> lMat;

    void OnCollisionDetection(host::ContactVolume& other) override;
};
