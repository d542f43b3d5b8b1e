/*
 * Runs the blade and its sound between tap and release, and does the cutting for hair pieces. A
 * cut drops the effect, reports the contact to the hair-tool controller, removes the record where
 * wanted and hides the piece. The release handler also asks that controller to test whether the
 * phase is over.
 */
#include "tools/Scissors.h"

#include "core/GameManager.h"
#include "core/Tags.h"
#include "host/AnimationController.h"
#include "host/ContactVolume.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "menus/SoundController.h"
#include "tools/HairToolController.h"
#include "tools/PieceEdits.h"

void Scissors::AddOwnHandlers(GameManager& manager) {
    handlers.Add(manager.OnTapTool.Subscribe(this, &Scissors::ScissorAnimPlay));
    handlers.Add(manager.OnDeselectTool.Subscribe(this, &Scissors::ScissorAnimStop));
}

void Scissors::SetBlade(int value) {
    if (anim) anim->SetInteger("Scissor", value);
}

void Scissors::ScissorAnimPlay() {
    SetBlade(1);
    PlaySound();
}

void Scissors::ScissorAnimStop() {
    SetBlade(0);
    StopSound();
    if (HairToolController::instance) HairToolController::instance->OnDeselectTool();
}

void Scissors::PlaySound() {
    if (SoundController::instance) SoundController::instance->ScissorSound(true);
}

void Scissors::StopSound() {
    if (SoundController::instance) SoundController::instance->ScissorSound(false);
}

void Scissors::CutHairPiece(host::ContactVolume& other, bool keepSpecialRecords) {
    host::SceneObject& piece = other.object();
    if (piece.CompareTag(Tags::player) || piece.CompareTag(Tags::devider) || !canDetectCollision)
        return;
    if (GameManager::instance)
        PieceEdits::DropFallEffect(world(), piece, GameManager::instance->beardFallEffect);
    // This counts the piece and switches its volume off, so the same contact does not add to the
    // count twice.
    if (HairToolController::instance) HairToolController::instance->ToolCollide(other);
    const bool special = piece.name() == "child1" || piece.name() == "child0";
    // The record stays only when both hold: the caller asked for it and the name is special.
    if (!(keepSpecialRecords && special)) PieceEdits::RemoveRecord(piece.name());
    piece.SetActive(false);
}
