/*
 * Carries out the cutting tools' edits on a piece and on the game manager's list of standing
 * pieces. A trim runs from the tag and gate test through LongPiece to Trim, which drops the
 * clippings, changes the look and then updates the record. Records are matched to scene objects by
 * name, so a piece must keep the name its record has.
 */
#include "tools/PieceEdits.h"

#include <algorithm>

#include "core/Beard.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "host/Camera.h"
#include "host/Material.h"
#include "host/ParticleEffect.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/World.h"
#include "tools/PoolManager.h"

namespace {

constexpr int kEffectPoolSize = 10;

// Clippings in the colour the piece wears (natural, dyed), fading out as they fall. A piece
// without a colour of its own leaves the effect's colour as it is.
void TintLikePiece(host::SceneObject& fall, const host::SceneObject& piece) {
    auto* effect = fall.GetComponent<host::ParticleEffect>();
    const auto* renderer = piece.GetComponent<host::Renderer>();
    const auto material = renderer ? renderer->material() : nullptr;
    // Colours are written only when the material has a "_Color" entry, so color() is not read from
    // one that lacks it.
    if (!effect || !material || !material->colors().contains("_Color")) return;
    const host::Vec3 colour(material->color());
    effect->startColor = host::Vec4(colour, 1.0f);
    effect->endColor = host::Vec4(colour, 0.0f);
}

// Null records are passed over, so a found iterator can be dereferenced without another test. With
// duplicate names the first one wins.
BeardList::iterator FindRecord(BeardList& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(),
                        [name](const auto& record) { return record && record->name == name; });
}

}  // namespace

void PieceEdits::DropFallEffect(host::World& world, const host::SceneObject& piece,
                                const std::shared_ptr<host::Template>& effect) {
    if (!effect || !PoolManager::instance) return;
    // The size matters only for the first request of a template, when the pool is filled; later
    // calls reuse what is there.
    host::SceneObject& fall = PoolManager::instance->GetObjectFromPool(*effect, kEffectPoolSize);
    fall.SetPosition(piece.position());
    TintLikePiece(fall, piece);
    const host::Camera* camera = host::Camera::main(world);
    const host::SceneObject* rig = camera ? camera->object().parent() : nullptr;
    // Without a camera, or with one that has no parent, the effect gets the identity rotation.
    fall.SetRotation(rig ? rig->rotation() : host::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void PieceEdits::RemoveRecord(std::string_view name) {
    GameManager* manager = GameManager::instance.get();
    BeardList* standing = manager ? manager->currentBeard.get() : nullptr;
    if (!standing) return;
    if (auto it = FindRecord(*standing, name); it != standing->end()) standing->erase(it);
}

void PieceEdits::Trim(host::World& world, host::SceneObject& piece, Beard& beard,
                      const std::shared_ptr<host::Material>& material) {
    beard.type = BeardType::Small;
    GameManager* manager = GameManager::instance.get();
    // What falls is the length cut off, in the colour it had.
    if (manager) DropFallEffect(world, piece, manager->beardFallEffect);
    // This has to come after the effect, because TintLikePiece reads the material the renderer
    // holds at that moment.
    if (material)
        if (auto* renderer = piece.GetComponent<host::Renderer>()) renderer->SetMaterial(material);
    // Without a manager the piece is still short and restyled; there is just no list to update.
    if (!manager) return;

    // The trimmed record moves to the end of the list, now short.
    BeardList* standing = manager->currentBeard.get();
    if (!standing) return;
    auto it = FindRecord(*standing, piece.name());
    if (it == standing->end()) return;
    // Moves the record without disturbing the order of the rest: trimming B in A, B, C, D gives A,
    // C, D, B. The trimmed record is then at the back, which the next line relies on.
    std::rotate(it, std::next(it), standing->end());
    standing->back()->type = BeardType::Small;
}

Beard* PieceEdits::LongPiece(host::SceneObject& piece) {
    Beard* beard = piece.GetComponent<Beard>();
    return beard && beard->type == BeardType::Large ? beard : nullptr;
}

void PieceEdits::TrimLongPiece(host::World& world, host::SceneObject& piece, bool gateOpen,
                               const std::shared_ptr<host::Material>& material) {
    if (piece.CompareTag(Tags::player) || piece.CompareTag(Tags::devider) || !gateOpen) return;
    // Trim sets the type to small, so a second stroke over the same piece finds no long piece and
    // changes nothing.
    if (Beard* beard = LongPiece(piece)) Trim(world, piece, *beard, material);
}
