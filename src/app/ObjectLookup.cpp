#include "app/ObjectLookup.h"

#include "host/Camera.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"

namespace app {

std::optional<host::Vec2> ScreenPositionOf(host::World& world, const std::string& name) {
    host::SceneObject* object = world.FindObject(name);
    if (!object) return std::nullopt;
    if (auto* rect = object->GetComponent<host::RectTransform>())
        return rect->screenRect().center();
    host::Camera* camera = host::Camera::main(world);
    if (!camera) return std::nullopt;
    const host::Vec3 p = camera->WorldToScreenPoint(object->position());
    if (p.z <= 0.0f) return std::nullopt;  // behind the camera
    return host::Vec2(p.x, p.y);
}

std::optional<std::string> ShownText(host::World& world, const std::string& name) {
    const host::SceneObject* object = world.FindObject(name);
    const host::Text* text = object ? object->GetComponentInChildren<host::Text>() : nullptr;
    if (!text) return std::nullopt;
    return text->text;
}

}  // namespace app
