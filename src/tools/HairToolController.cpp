/*
 * Counts the hair pieces that the tools touch and turns the count into a phase change and a
 * result. Touches come in through ToolCollide and releases through OnDeselectTool, where a high
 * enough count ends phase 0. ActiveToolIndex is the one way into a phase: it clears the count,
 * switches the pieces' volumes back on and shows that phase's button.
 */
#include "tools/HairToolController.h"

#include "core/GameManager.h"
#include "host/ContactVolume.h"
#include "host/SceneObject.h"
#include "tools/StepButtons.h"

namespace {
// Phase 0 ends at a release once more than this share of the pieces was touched.
constexpr float kPhaseShare = 0.9f;
constexpr float kPhaseWeight = 0.5f;
}  // namespace

void HairToolController::OnCreate() {
    // The parent must be assigned before creation: without it the controller neither publishes
    // itself here nor gets a total.
    if (allShortHairParent) Countinghair();
}

void HairToolController::OnEnable() {
    if (GameManager* manager = GameManager::instance.get())
        subscriptions_.Add(
            manager->OnCompleteDollyCamera.Subscribe(this, &HairToolController::ResetToolIndex));
}

void HairToolController::OnDisable() { subscriptions_.EndAll(); }

void HairToolController::ActiveToolIndex(int value) {
    activeToolIndex = value;
    ResetAllData();
}

void HairToolController::Countinghair() {
    instance = this;
    const host::SceneObject* parent = allShortHairParent.get();
    shortHairChildCount = parent ? static_cast<int>(parent->childCount()) : 0;
}

void HairToolController::ResetToolIndex() {
    ActiveToolIndex(0);
}

void HairToolController::ToolCollide(host::ContactVolume& other) {
    // With its volume off, a piece counts once per phase; ResetAllData switches it on again.
    other.SetEnabled(false);
    counter += 1;
}

void HairToolController::OnDeselectTool() {
    // Strictly more than the share: of 20 pieces the limit is 18, so the 19th touch passes.
    if (static_cast<float>(shortHairChildCount) * kPhaseShare < static_cast<float>(counter) &&
        activeToolIndex == 0) {
        if (GameManager* manager = GameManager::instance.get()) manager->DisableAllTool();
        ActiveToolIndex(activeToolIndex + 1);
    }
}

float HairToolController::CalculatingResult() const {
    // A scene without pieces would divide by zero; it earns nothing for the phase instead.
    const float share =
        shortHairChildCount > 0
            ? static_cast<float>(counter) / static_cast<float>(shortHairChildCount) * kPhaseWeight
            : 0.0f;
    // Phase 1 starts from the half already earned: 10 of 20 pieces give 0.25 in phase 0 and 0.75
    // in phase 1.
    return activeToolIndex == 0 ? share : share + kPhaseWeight;
}

void HairToolController::EnableDisableCollider(bool value) {
    StepButtons::SwitchChildVolumes(allShortHairParent.get(), value);
}

void HairToolController::ResetAllData() {
    counter = 0;
    EnableDisableCollider(true);
    StepButtons::ShowOnly(uiTools, activeToolIndex);
}
