/*
 * Stateless helpers that read the stored face number, turn it into a material and put that on
 * renderers. Load returns null when nothing is found and Wear accepts null, so callers can chain
 * the two without a check.
 */
#include "presentation/FaceMaterial.h"

#include <string>

#include "core/Utility.h"
#include "host/Material.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/LevelController.h"

bool FaceMaterial::KeepsSceneFaces() {
    // Without a level controller or a current level the answer is false, so the stored face is
    // used.
    const LevelController* levels = LevelController::instance.get();
    return levels && levels->currentLevelObjective &&
           levels->currentLevelObjective->levelNumber == 1;
}

int FaceMaterial::StoredFace(host::World& world) {
    return world.settings().GetInt(Utility::NEXT_FACE, 1);
}

std::shared_ptr<host::Material> FaceMaterial::Load(host::World& world, int face) {
    // The path ends in a space before the number.
    const std::string path = "Material/Face " + std::to_string(face);
    auto material = world.resources().Load<host::Material>(path);
    if (!material) world.log().Write("No face material at " + path);
    return material;
}

void FaceMaterial::Wear(host::SceneObject& head, host::Renderer* eyes,
                        const std::shared_ptr<host::Material>& material) {
    if (!material) return;
    if (auto* own = head.GetComponent<host::Renderer>()) own->SetMaterial(material);
    if (eyes) eyes->SetMaterial(material);
}
