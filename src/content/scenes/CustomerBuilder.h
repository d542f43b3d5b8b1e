#pragma once
// The customer in the chair: the head with its face animation and eyes, and the towel cloth
// over the shoulders, under the customer's root (head space, turned to face the camera).

#include <memory>

namespace host {
class Material;
class SceneObject;
}  // namespace host
class ShapeKit;

class CustomerBuilder {
public:
    struct Result {
        host::SceneObject* head = nullptr;
        std::shared_ptr<host::Material> skin;
    };

    CustomerBuilder() = delete;

    // A bearded customer's skin is shadowed where his beard grows, so what is shaved shows.
    static Result Build(host::SceneObject& customer, const ShapeKit& kit, bool bearded);
};
