#pragma once
// Gives the cloth over the customer's shoulders a random colour of its list at start.

#include <memory>
#include <vector>

#include "host/Color.h"
#include "host/Component.h"

namespace host {
class Material;
}

class Cloth : public host::Component {
public:
    std::vector<host::Color> allcolor;
    std::shared_ptr<host::Material> mat;

    void SetClothColor();

protected:
    void OnFirstFrame() override;
};
