/*
 * Sorts a contact by its tag: an untagged piece with a Beard is cut off, and in free mode skin may
 * be scratched and foam is wiped away. All three need canDetectCollision to be set. A cut drops
 * the clippings, plays the sound, removes the record and hides the piece; a scratch shows its mesh
 * and may start the wince.
 */
#include "tools/Razor.h"

#include "core/Beard.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "host/ContactVolume.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "menus/SoundController.h"
#include "presentation/EyeAnimation.h"
#include "presentation/FreeBarberModeController.h"
#include "tools/PieceEdits.h"

namespace {

// Per-reading displacement, in world units, above which a stroke over the skin cuts it.
constexpr float kScratchSpeed = 0.035f;

void ShowMesh(host::SceneObject& object, bool visible) {
    if (auto* renderer = object.GetComponent<host::Renderer>()) renderer->SetEnabled(visible);
}

}  // namespace

void Razor::OnCollisionDetection(host::ContactVolume& other) {
    host::SceneObject& target = other.object();
    const bool skin = target.CompareTag(Tags::Scratch);
    const bool foam = target.CompareTag(Tags::Foam);
    if (!skin && !foam && !target.CompareTag(Tags::player) && !target.CompareTag(Tags::devider) &&
        canDetectCollision)
        Cut(target);

    // Cutting has been dealt with above and works in either mode; scratches and foam need the free
    // mode controller.
    if (!FreeBarberModeController::instance || !canDetectCollision) return;
    if (skin && glm::length(v2SwipeSpeed) > kScratchSpeed) Scratch(target);
    if (foam) ShowMesh(target, false);
}

void Razor::Cut(host::SceneObject& piece) {
    const Beard* beard = piece.GetComponent<Beard>();
    GameManager* manager = GameManager::instance.get();
    // Contacts without a Beard are left alone, even if their tag let them through.
    if (!beard || !manager) return;
    PieceEdits::DropFallEffect(
        world(), piece,
        beard->type == BeardType::Large ? manager->beardFallEffect : manager->smallBeardFallEffect);
    if (SoundController::instance) SoundController::instance->RazorSound();
    PieceEdits::RemoveRecord(piece.name());
    piece.SetActive(false);
}

void Razor::Scratch(host::SceneObject& scratch) {
    world().log().Write("SpeedExceed....................");
    // The mark shows on every scratch that is too fast, even when the wince below is skipped.
    ShowMesh(scratch, true);
    const host::SceneObject* faceObject = face.get();
    EyeAnimation* eyes = faceObject ? faceObject->GetComponent<EyeAnimation>() : nullptr;
    // While facepain is set, neither the sound nor a second wince starts.
    if (!eyes || eyes->facepain) return;
    if (SoundController::instance) SoundController::instance->FaceCutPain();
    // The razor owns the wince: switching the razor off stops it where it is.
    StartRoutine(eyes->FacePain());
}
