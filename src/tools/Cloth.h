#pragma once
// Gives the cloth over the customer's shoulders a random colour of its list at start.

#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/Math.h"

namespace host {
class Material;
}

class Cloth : public host::Component {
public:
    std::vector<host::Vec4> allcolor;
    std::shared_ptr<host::Material> mat;

    void SetClothColor();

protected:
    void OnFirstFrame() override;
};
