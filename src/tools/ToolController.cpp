/*
 * Runs the beard wash as a row of steps, one for each button in uiTools. Enabling it first
 * rebuilds the beard from the saved style and the carried records, then removes the buttons the
 * task excludes. The tools report touches to ToolCollide and releases to OnDeselectTool, which
 * moves to the next step once enough spots were touched. After the last step a routine sets the
 * animation flag and, after a delay, raises OnCompleteBeardWash.
 */
#include "tools/ToolController.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/Beard.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/AnimationController.h"
#include "host/ContactVolume.h"
#include "host/Renderer.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/Template.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "tools/StepButtons.h"

namespace {
// Later levels wash beards of their own; only the first shop's levels carry the cut over.
constexpr int kLastLevelWithCarriedBeard = 25;
// A step ends at a release once strictly more than this share of the spots was touched.
constexpr float kStepShare = 0.75f;
constexpr float kReportDelaySeconds = 5.0f;
const std::string kStylesFolder = "BeardStylesWithoutCollider/";
const std::string kSmallStyle = "Small_Beard";
const std::string kTowelButton = "TOWEL";

// The whole text as a decimal number, or nothing.
std::optional<long long> ParsePieceNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The parser stops at the first character that does not fit, so "12a" yields 12 with text left
    // over and is refused. A number too large for the type is refused through the error code.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}
}  // namespace

void ToolController::OnCreate() {
    instance = this;
    // Taken once here; RebuildBeard and RandomizeTools do nothing when it is empty.
    m_LevelController = LevelController::instance;
}

void ToolController::OnEnable() {
    RebuildBeard();
    RandomizeTools();
    if (GameManager* manager = GameManager::instance.get())
        subscriptions_.Add(
            manager->OnCompleteDollyCamera.Subscribe(this, &ToolController::ResetToolIndex));
}

void ToolController::OnDisable() { subscriptions_.EndAll(); }

void ToolController::RebuildBeard() {
    LevelController* levels = m_LevelController.get();
    if (!levels || !levels->currentLevelObjective) return;
    if (levels->currentLevelObjective->levelNumber > kLastLevelWithCarriedBeard) return;

    const std::string style = world().settings().GetString(Utility::LAST_BEARD_STYLE, "");
    const auto tmpl = world().resources().Load<host::Template>(kStylesFolder + style);
    // No template for the saved style means the scene keeps the beard it was made with.
    if (!tmpl) return;
    GameManager* manager = GameManager::instance.get();
    host::SceneObject& beard = world().Instantiate(*tmpl);
    if (manager) {
        // The copy takes the place of the beard the scene was made with: worn where that one
        // was, and the only one on the face, so the customer shows the beard the cut left.
        if (host::SceneObject* authored = manager->beardParent.get()) {
            // The parent is set before the local values, since those are relative to it.
            beard.SetParent(authored->parent(), false);
            beard.SetLocalPosition(authored->localPosition());
            beard.SetLocalRotation(authored->localRotation());
            beard.SetLocalScale(authored->localScale());
            authored->SetActive(false);
        }
        // From here on the manager's beardParent is the copy, even when there was no earlier beard
        // to replace.
        manager->beardParent = &beard;
    }
    if (!levels->currentBeardForBeardWash) return;

    // Pieces are named by their child index; the small style's names start at 1.
    const bool smallStyle = style.find(kSmallStyle) != std::string::npos;
    // In the small style the name "1" means child 0, while in the others "1" means child 1.
    const long long firstName = smallStyle ? 1 : 0;
    const auto& material = smallStyle ? smallBeardMat : mediumBeardMat;
    for (const auto& record : *levels->currentBeardForBeardWash) {
        if (!record) continue;
        const auto number = ParsePieceNumber(record->name);
        if (!number) continue;
        const long long index = *number - firstName;
        // A name outside the copy's children is skipped, such as "0" in the small style, which
        // gives -1.
        if (index < 0 || index >= static_cast<long long>(beard.childCount())) continue;
        host::SceneObject& piece = beard.child(static_cast<size_t>(index));
        piece.SetActive(true);
        // The type is carried over for both lengths, but only short pieces get a new material
        // below; the others keep the template's look.
        if (auto* data = piece.GetComponent<Beard>()) data->type = record->type;
        if (record->type == BeardType::Small) {
            if (auto* renderer = piece.GetComponent<host::Renderer>()) {
                renderer->SetMaterial(material);
            }
        }
    }
}

void ToolController::ActiveToolIndex(int value) {
    activeToolIndex = value;
    ResetAllData();
}

void ToolController::ResetToolIndex() {
    ActiveToolIndex(0);
}

void ToolController::ResetAllData() {
    counter = 0;
    EnableDisableCollider(true);
    StepButtons::ShowOnly(uiTools, activeToolIndex);
}

void ToolController::RandomizeTools() {
    LevelController* levels = m_LevelController.get();
    if (!levels || !levels->currentTask) return;
    const auto& excluded = levels->currentTask->washtool;
    // From the last entry to the first, each a position in the list as it stands by then.
    for (auto it = excluded.rbegin(); it != excluded.rend(); ++it) {
        const int position = *it;
        if (position < 0 || position >= static_cast<int>(uiTools.size())) continue;
        uiTools.erase(uiTools.begin() + position);
    }
}

void ToolController::EnableDisableCollider(bool value) {
    StepButtons::SwitchChildVolumes(allbeardparent.get(), value);
}

void ToolController::DisablewaterDrops(bool value) {
    host::SceneObject* spots = allbeardparent.get();
    if (!spots) return;
    for (const auto& spot : spots->children()) {
        // Only the mesh is switched; the spot stays a child and still counts in the total that
        // OnDeselectTool reads.
        if (auto* renderer = spot->GetComponent<host::Renderer>()) renderer->SetEnabled(value);
    }
}

void ToolController::ToolCollide(host::ContactVolume& other) {
    // With its volume off, a spot counts once per step; ResetAllData switches it on for the next.
    other.SetEnabled(false);
    counter += 1;
}

void ToolController::OnDeselectTool() {
    const host::SceneObject* spots = allbeardparent.get();
    const float spotCount = spots ? static_cast<float>(spots->childCount()) : 0.0f;
    // Of 20 spots the limit is 15, so the 16th touch passes. With no spots and no touches, zero is
    // not above zero and the step stays.
    if (static_cast<float>(counter) > kStepShare * spotCount) {
        if (GameManager* manager = GameManager::instance.get()) manager->DisableAllTool();
        // The index equals the list size once the last step is done, so it must be checked before
        // it is used on the list.
        const bool inRange =
            activeToolIndex >= 0 && activeToolIndex < static_cast<int>(uiTools.size());
        const host::SceneObject* button = inRange ? uiTools[activeToolIndex].get() : nullptr;
        // The button has to be looked up before the index moves on, as the drops vanish at the end
        // of the towel's own step.
        if (button && button->name() == kTowelButton) DisablewaterDrops(false);
        activeToolIndex += 1;
        // After the last step the index is past the end, so this hides all the buttons.
        ResetAllData();
    }
    // With three buttons left, the index reaches 3 when the third step ends, and the wash is
    // reported complete.
    if (activeToolIndex == static_cast<int>(uiTools.size())) StartRoutine(BeardWashCompletd());
}

host::Routine ToolController::BeardWashCompletd() {
    if (host::AnimationController* animator = taskAnimator.get()) {
        animator->SetBool("TaskComplete", true);
    }
    // Listeners hear of the end only after this wait, while the animation flag is set at once.
    co_await host::WaitSeconds{kReportDelaySeconds};
    OnCompleteBeardWash.Raise();
}
