/*
 * Sets up the beard-washing task on top of a barber fixture, then offers helpers to tap its tool
 * buttons, drag tools over the drops and read the outcome. Construction goes in a fixed order: the
 * barber scene, the task and settings, the drops, the tools, the button bar, the caller's hook,
 * and last the wash controller that uses them all. Steps 0 to 3 mean shower, towel, lotion and
 * perfume throughout, and drops are stored row by row.
 */
#include "support/WashFixture.h"

#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/AnimationController.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/Material.h"
#include "host/MeshRenderer.h"
#include "host/ParticleEffect.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/SphereVolume.h"
#include "levels/LevelController.h"
#include "levels/Task.h"
#include "tools/AfterShave_Lotion.h"
#include "tools/Perfume.h"
#include "tools/Shower.h"
#include "tools/ToolController.h"
#include "tools/ToolDetails.h"
#include "tools/Towel.h"

namespace {

// Runs while the barber member is being initialised, before any of the wash exists, so it may
// depend only on the options.
BarberFixtureOptions BarberOptions(const WashFixtureOptions& wash) {
    BarberFixtureOptions options;
    options.columns = WashFixture::kColumns;
    options.rows = WashFixture::kRows;
    // The wash brings its own beard, rebuilt from the cut before it.
    options.beardParent = false;
    options.levelNumber = wash.levelNumber;
    return options;
}

// Buttons stand in one row: step 2 is at x = 600 + 2 * 220 = 1040, y = 100. At 200 units wide they
// leave a gap of 20.
constexpr float kButtonY = 100.0f;
constexpr float kButtonX0 = 600.0f;
constexpr float kButtonStride = 220.0f;

// The enum value is the index into the manager's tool list. Indexing does not grow the list, so it
// must already have that slot.
template <class T>
T& AddWashTool(BarberFixture& barber, const std::string& name, Utility::Tool slot) {
    T& tool = barber.AddTool<T>(name);
    barber.manager->allTools[static_cast<size_t>(slot)] = &tool.object();
    return tool;
}

// Works for a tool type that has an effect field; the towel gets no spray.
template <class T>
void AddSpray(T& tool) {
    host::SceneObject& spray = tool.object().CreateChild("Spray");
    tool.effect = &spray.template AddComponent<host::ParticleEffect>();
}

}  // namespace

WashFixture::WashFixture(WashFixtureOptions options) : barber(BarberOptions(options)) {
    BuildWash(options);
}

void WashFixture::BuildWash(const WashFixtureOptions& options) {
    host::World& world = barber.world;
    barber.task->taskType = TaskType::BeardWash;
    barber.task->washtool = options.washtool;
    // Marks the two tools as owned in the settings before any button is built, so code that reads
    // them later sees the purchase.
    if (options.ownEveryTool) {
        world.settings().SetInt("TOWEL", 1);
        world.settings().SetInt("PERFUME", 1);
    }

    // Drops over the face, hidden until the shower wets them.
    spotParent = &world.CreateObject("Spots");
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The name and the push order follow row * kColumns + column, the same formula Spot
            // uses to find a drop again.
            host::SceneObject& spot =
                spotParent->CreateChild("Spot" + std::to_string(row * kColumns + column));
            spot.SetLocalPosition(barber.PieceCentre(column, row));
            spot.AddComponent<host::SphereVolume>(BarberFixture::kPieceRadius);
            spot.AddComponent<host::MeshRenderer>().SetEnabled(false);
            spots.push_back(&spot);
        }
    }

    shower = &AddWashTool<Shower>(barber, "Shower", Utility::Tool::SHOWER);
    towel = &AddWashTool<Towel>(barber, "Towel", Utility::Tool::TOWEL);
    lotion = &AddWashTool<AfterShave_Lotion>(barber, "Lotion", Utility::Tool::SHAVING_LOTION);
    perfume = &AddWashTool<Perfume>(barber, "Perfume", Utility::Tool::PERFUME);
    AddSpray(*shower);
    AddSpray(*lotion);
    AddSpray(*perfume);

    // The position in this list is the step number used by ButtonPoint, TapButton and ShownButton,
    // and StepTool lists the tools in the same order. Change them together.
    const std::vector<std::pair<std::string, Utility::Tool>> bar = {
        {"SHOWER", Utility::Tool::SHOWER},
        {"TOWEL", Utility::Tool::TOWEL},
        {"LOTION", Utility::Tool::SHAVING_LOTION},
        {"PERFUME", Utility::Tool::PERFUME},
    };
    host::SceneObject& canvas = *world.FindObject("Canvas");
    for (size_t i = 0; i < bar.size(); ++i) {
        host::SceneObject& object = canvas.CreateChild(bar[i].first);
        // Switched off while it is put together, so its enable hook sees its tool.
        object.SetActive(false);
        auto& rect = object.AddComponent<host::RectTransform>();
        // Both anchors at the parent's zero corner make the position count from that corner, so
        // ButtonPoint can serve for placing the button and for tapping it.
        rect.anchorMin = rect.anchorMax = host::Vec2(0.0f, 0.0f);
        rect.anchoredPosition = ButtonPoint(static_cast<int>(i));
        rect.sizeDelta = host::Vec2(200.0f, 120.0f);
        object.AddComponent<host::Image>();
        auto& button = object.AddComponent<host::Button>();
        auto& tool = object.AddComponent<ToolDetails>();
        tool.toolName = bar[i].second;
        host::SceneObject& badge = object.CreateChild("Lock");
        badge.AddComponent<host::RectTransform>();
        tool.lockObj = &badge;
        button.onClick.Add(&tool, &ToolDetails::OnClick);
        barber.manager->alltoolButton.push_back(&button);
        buttons.push_back(&object);
        details.push_back(&tool);
        object.SetActive(true);
    }

    // The hook runs when tools and buttons exist but the wash controller does not, so a test can
    // still change what the controller will find at its creation.
    if (options.beforeWash) options.beforeWash(barber);

    smallBeardMat = host::Material::Make("SmallBeardShort", "Standard");
    mediumBeardMat = host::Material::Make("MediumBeardShort", "Standard");
    host::SceneObject& object = world.CreateObject("Wash");
    // Kept off until every field below is set; switching it on is the final step of the build.
    object.SetActive(false);
    taskAnimator = &object.AddComponent<host::AnimationController>();
    taskAnimator->AddParameter("TaskComplete", host::AnimationController::ParameterType::Bool);
    wash = &object.AddComponent<ToolController>();
    wash->allbeardparent = spotParent;
    wash->taskAnimator = taskAnimator;
    wash->smallBeardMat = smallBeardMat;
    wash->mediumBeardMat = mediumBeardMat;
    for (host::SceneObject* button : buttons) wash->uiTools.push_back(button);
    object.SetActive(true);
}

host::SceneObject& WashFixture::Spot(int column, int row) const {
    return *spots.at(static_cast<size_t>(row * kColumns + column));
}

Tools& WashFixture::StepTool(int step) const {
    const std::vector<Tools*> tools = {shower, towel, lotion, perfume};
    return *tools.at(static_cast<size_t>(step));
}

host::Vec2 WashFixture::ButtonPoint(int step) const {
    return host::Vec2(kButtonX0 + kButtonStride * static_cast<float>(step), kButtonY);
}

void WashFixture::TapButton(int step) {
    // Down in one frame, up (the click) in the next.
    barber.driver.Tap(ButtonPoint(step));
    barber.driver.Step(2);
}

// Returns the step of the one button switched on, -1 when none is, and -2 when more than one is.
// Only the button's own switch counts, not its parents'.
int WashFixture::ShownButton() const {
    int shown = -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]->activeSelf()) continue;
        if (shown != -1) return -2;
        shown = static_cast<int>(i);
    }
    return shown;
}

// A full column uses the barber's path unchanged. For fewer rows only the last point moves, to
// 0.006 below the centre of row rows - 1, so rows must be at least 1.
std::vector<host::Vec3> WashFixture::ColumnPath(int column, int rows) const {
    std::vector<host::Vec3> path = barber.ColumnPath(column, true);
    if (rows < kRows) {
        // Stop just below the last spot wanted, well clear of the next one.
        path.back().y = barber.PieceCentre(column, rows - 1).y - 0.006f;
    }
    return path;
}

void WashFixture::PressDownColumn(const Tools& tool, int column, int rows) {
    barber.PressAndMove(tool, ColumnPath(column, rows));
}

void WashFixture::StrokeColumn(const Tools& tool, int column, int rows) {
    barber.Stroke(tool, ColumnPath(column, rows));
}

// Fills whole columns first and then part of the next, all in one press. A count of kRows + 2
// covers column 0 and the first two drops of column 1. The pointer is not released here;
// CoverSpots does that.
void WashFixture::PressDownSpots(const Tools& tool, int count) {
    std::vector<host::Vec3> path;
    for (int column = 0; count > 0; ++column) {
        const int rows = count < kRows ? count : kRows;
        for (const host::Vec3& point : ColumnPath(column, rows)) path.push_back(point);
        count -= rows;
    }
    barber.PressAndMove(tool, path);
}

void WashFixture::CoverSpots(const Tools& tool, int count) {
    PressDownSpots(tool, count);
    barber.Release();
}

// Counts drops by their renderer's enabled flag, which starts off for each one, so the result is 0
// on a freshly built wash that nothing has wetted.
int WashFixture::VisibleSpots() const {
    int visible = 0;
    for (const host::SceneObject* spot : spots) {
        const auto* look = spot->GetComponent<host::MeshRenderer>();
        if (look && look->enabled()) ++visible;
    }
    return visible;
}
