/*
 * Builds the task list screen, one slice per task panel. Each panel is made hidden, with its
 * highlight and done tick hidden too, and is handed to the LevelTask component through three
 * parallel lists. That component decides what to show, and the row then centres the panels that
 * are active. The table order, the task type values and the list positions must agree, since the
 * panels are addressed by type value.
 */
#include "content/scenes/LevelTaskSceneBuilder.h"

#include <array>

#include "content/ui/CentreActiveChildren.h"
#include "content/ui/TaskCard.h"
#include "content/ui/UiKit.h"
#include "content/Palette.h"
#include "core/TaskType.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/LevelTask.h"

namespace {

using host::Vec2;

// What a panel needs to know of its kind of task: the type, which also sets its place in the row,
// and the title shown until a task's own name replaces it.
struct TaskLook {
    TaskType type;
    const char* title;
};

// Indexed by the task type's value, as the task list addresses its panels.
constexpr std::array<TaskLook, 3> kTasks = {{
    {TaskType::BeardCut, "修剪胡子"},
    {TaskType::BeardWash, "清洗胡子"},
    {TaskType::HairCut, "理发"},
}};

// Used both for the panels' first positions and for the row's centring, so the gaps stay the same
// when only some panels are shown.
constexpr float kPanelSpacing = 520.0f;

// Appends one entry to each of the list's three vectors, so a given index means the same task in
// all of them. Skipping one of the appends for some kind of task would shift every later entry.
void BuildTaskPanel(host::World& world, UiKit& ui, host::SceneObject& row, const TaskLook& look,
                    LevelTask& list) {
    // Type values 0, 1 and 2 give x = -520, 0 and 520, the places for a full row of three.
    const float x = (static_cast<float>(look.type) - 1.0f) * kPanelSpacing;
    host::SceneObject& panel =
        UiKit::Element(row, "Task_" + TaskTypeName(look.type), {x, 0.0f}, {420.0f, 520.0f});
    // The highlight lies behind the card, so it is built first.
    host::Image& glow = ui.Picture(panel, "Glow", ui.sprites().Glow(), {0.0f, 0.0f},
                                   {760.0f, 860.0f}, Palette::kGold);
    // Lets the glow fill its whole 760 by 860 box, which reaches 180 units past the 400 by 500
    // card on every side.
    glow.preserveAspect = false;
    host::SceneObject& card = ui.Card(panel, "Card", {0.0f, 0.0f}, {400.0f, 500.0f}).object();
    // The task's goal picture and name replace the portrait and the kind's name when shown.
    auto& goal = card.AddComponent<TaskCard>();
    goal.type = look.type;
    goal.picture =
        &ui.Picture(card, "Customer", ui.faces().Customer(look.type), {0.0f, 50.0f}, {280.0f, 280.0f});
    goal.title =
        &UiKit::Label(card, "Title", look.title, {0.0f, -160.0f}, {360.0f, 80.0f}, 56, Palette::kInk);
    // Show comes after the type, picture and title are set, as it works on the card those fields
    // describe.
    goal.Show(world);
    host::Image& done =
        ui.Picture(card, "Done", ui.icons().Tick(), {150.0f, 200.0f}, {120.0f, 120.0f});

    // All three start hidden, so nothing is on view until the list picks the level's tasks.
    glow.object().SetActive(false);
    done.object().SetActive(false);
    panel.SetActive(false);
    list.allTask.push_back(&panel);
    list.glowImagetask.push_back(&glow.object());
    list.taskDoneSign.push_back(&done.object());
}

}  // namespace

host::SceneBuild LevelTaskSceneBuilder::Build(host::Scene& scene, host::World& world) {
    UiKit ui(world);
    host::SceneObject& canvas = UiKit::Canvas(scene, "LevelTaskCanvas");
    ui.Backdrop(canvas);
    // The row lines its panels up once the list has shown them, so it is built first.
    host::SceneObject& row = UiKit::Element(canvas, "Tasks", {0.0f, 10.0f}, {1600.0f, 560.0f});
    // The component sits on the row itself because the panels are its direct children.
    row.AddComponent<CentreActiveChildren>().spacing = kPanelSpacing;
    auto& list = canvas.AddComponent<LevelTask>();
    for (const TaskLook& look : kTasks) {
        co_await host::NextSlice{};
        BuildTaskPanel(world, ui, row, look, list);
    }
    co_await host::NextSlice{};

    // The caption is built empty and handed to the list, as the level is not known to this
    // builder.
    list.LevelText = &UiKit::Label(canvas, "LevelText", "", {0.0f, 440.0f}, {800.0f, 100.0f}, 72,
                                   Palette::kRed);
    UiKit::Label(canvas, "Subtitle", "今天的任务", {0.0f, 350.0f}, {600.0f, 70.0f}, 48,
                 Palette::kInkSoft);
    UiKit::Label(canvas, "Hint", "完成全部任务即可解锁下一关", {-330.0f, -430.0f}, {900.0f, 70.0f},
                 40, Palette::kCard);
    ui.BackButton(canvas).onClick.Add(&list, &LevelTask::BackButtonOnClick);
    ui.Button(canvas, "NextButton", "下一步", {680.0f, -425.0f}, {420.0f, 136.0f}, Palette::kRed,
              64)
        .onClick.Add(&list, &LevelTask::NextButtonOnClick);
    // Pinning goes by object name, so it follows the creation of both buttons.
    UiKit::Pin(canvas, {{"BackButton", UiKit::kTopLeft}, {"NextButton", UiKit::kBottomRight}});
}
