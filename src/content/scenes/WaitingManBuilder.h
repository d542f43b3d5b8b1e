#pragma once
// The next customer, waiting on a bench by the far wall behind his newspaper.

#include <memory>

namespace host {
class Material;
class Scene;
}  // namespace host
class ShapeKit;

class WaitingManBuilder {
public:
    WaitingManBuilder() = delete;

    static void Build(host::Scene& scene, const ShapeKit& kit,
                      const std::shared_ptr<host::Material>& skin);
};
