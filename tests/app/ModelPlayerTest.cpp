// The whole game played by a model player on one fresh save, from level 1 to the last, through the
// pointer only: every task in the scene the task list picks, its tools taken from the bar (and
// bought from their pop-ups with the coins the game paid), strokes planned from the task's
// target and the pieces on the head, Done, and the results screen's Next, or Replay while the
// next task's tools cost more than the save holds. It prints the accuracy of every task.
// Sanitizer builds, many times slower, play a few levels on a save prepared to reach them.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ModelPlayer.h"
#include "content/FingerPath.h"
#include "core/TaskType.h"
#include "host/Camera.h"
#include "ScriptedPlay.h"
#include "content/scenes/GameplaySceneTable.h"
#include "content/scenes/GameplayScreenBuilder.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "levels/GameplayScene.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"
#include "tools/HairToolController.h"
#include "tools/ToolController.h"
#include "tools/ToolDetails.h"
#include "tools/Tools.h"

#if defined(__SANITIZE_ADDRESS__)
#define QV_SAMPLED_RUN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_SAMPLED_RUN 1
#endif
#endif

namespace {

using host::Vec2;
using model_player::Edit;
using model_player::Piece;
using model_player::StrokePlanner;
using model_player::Want;
using Tool = Utility::Tool;
using Kind = GameplaySceneRow::Kind;

// The results screen pays out within a few seconds; a scene load within a few more.
constexpr float kSettleSeconds = 40.0f;

struct Played {
    int level = 0;
    int task = 0;
    std::string type;
    std::string scene;
    std::string status;
    float accuracy = 0.0f;
};

class ModelPlayerRun : public ScriptedPlay {
protected:
    host::SceneObject* Active(const std::string& name) const { return world.FindObject(name); }
    static Vec2 Centre(const host::SceneObject& element) {
        return element.GetComponent<host::RectTransform>()->screenRect().center();
    }
    bool Settled(const std::string& scene) const {
        const SceneManagement* loader = SceneManagement::instance.get();
        const host::Image* curtain = loader ? loader->fadeImage.get() : nullptr;
        return world.activeSceneName() == scene && curtain && !curtain->object().activeSelf();
    }
    bool WaitFor(const std::string& scene, float seconds = kSettleSeconds) {
        return driver.RunUntil([&] { return Settled(scene); }, static_cast<int>(seconds * 60.0f));
    }
    void TapAt(Vec2 where) {
        driver.Tap(where);
        driver.Step(3);
    }
    bool TapName(const std::string& name) {
        host::SceneObject* element = Active(name);
        if (!element) return false;
        TapAt(Centre(*element));
        return true;
    }
    bool Interactable(const std::string& name) const {
        host::SceneObject* element = Active(name);
        const host::Button* button = element ? element->GetComponent<host::Button>() : nullptr;
        return button && button->interactable;
    }

    GameManager& Manager() const { return *GameManager::instance.get(); }
    LevelController& Levels() const { return *LevelController::instance.get(); }

    static bool Owned(host::SettingsStore& store, Tool tool) {
        for (Tool t : Utility::DEFAULT_OWNED_TOOLS)
            if (t == tool) return true;
        return store.GetInt(Utility::ToolName(tool), 0) == 1;
    }
    static int PriceOf(Tool tool) {
        for (const auto& price : GameplayScreenBuilder::Prices())
            if (price.tool == tool) return price.coins;
        return 0;
    }

    // The tools a task's scene makes the player use.
    static std::vector<Tool> ToolsFor(const LevelObjective& level, size_t index) {
        const Task& task = *level.allTask[index];
        const GameplaySceneRow* row = GameplaySceneTable::Find(
            GameplayScene::For(level.levelNumber, task.taskType, task.taskType));
        if (!row) return {};
        switch (row->kind) {
            case Kind::BeardWash: {
                std::vector<Tool> steps;
                for (size_t i = 0; i < row->toolBar.size(); ++i)
                    if (std::find(task.washtool.begin(), task.washtool.end(),
                                  static_cast<int>(i)) == task.washtool.end())
                        steps.push_back(row->toolBar[i]);
                return steps;
            }
            case Kind::HairSteps:
                return {row->toolBar.front(), Tool::SCISSOR};
            case Kind::HairShape:
                return {RemoverOf(*row), Tool::TRIMMER_1};
            case Kind::BeardCut:
            case Kind::FreeMode:
                return {Tool::RAZOR_1, Tool::TRIMMER_1};
        }
        return {};
    }
    static Tool RemoverOf(const GameplaySceneRow& row) {
        return row.kind == Kind::HairShape && row.toolBar.front() == Tool::SCISSOR ? Tool::SCISSOR
                                                                                   : Tool::RAZOR_1;
    }

    host::SceneObject* ButtonOf(Tool tool) const {
        host::SceneObject* found = nullptr;
        world.ForEachObject([&](host::SceneObject& o) {
            const auto* details = o.GetComponent<ToolDetails>();
            if (!found && details && details->toolName == tool && o.activeInHierarchy())
                found = &o;
        });
        return found;
    }

    // Takes the tool out from its button, buying it first when its pop-up offers it.
    Tools* TakeOut(Tool tool) {
        host::SceneObject* object = Manager().allTools.at(static_cast<size_t>(tool)).get();
        if (!object) return nullptr;
        if (!object->activeInHierarchy()) {
            host::SceneObject* button = ButtonOf(tool);
            if (!button) return nullptr;
            TapAt(Centre(*button));
            if (!object->activeInHierarchy() && Active(Utility::ToolName(tool) + "_PopUp")) {
                TapName("BuyButton");
                driver.Step(5);
                TapAt(Centre(*button));
            }
        }
        return object->activeInHierarchy() ? object->GetComponent<Tools>() : nullptr;
    }

    // The tutorials of levels 1 and 5 ask for their steps before the task is free to play.
    void FollowTutorial(int level) {
        if (level != 1 && level != 5) return;
        for (int i = 0; i < 2; ++i) {
            TapName("TaskPanel");
            driver.RunSeconds(0.5f);
        }
        if (level == 1) {
            DragFingerThrough(driver, {1400.0f, 700.0f}, {{1300.0f, 700.0f}}, 18);
            TapName("TutorialRazorButton");
            driver.RunSeconds(0.5f);
            // One stroke down the middle, then the flip the tutorial teaches.
            host::SceneObject& razor = *Manager().allTools[static_cast<size_t>(Tool::RAZOR_1)];
            const host::Vec3 pick = host::Camera::main(world)->WorldToScreenPoint(
                razor.FindDescendant("Pick")->position());
            DragFingerThrough(driver, {pick.x, pick.y}, {{960.0f, 680.0f}, {960.0f, 330.0f}}, 40);
            driver.RunSeconds(1.0f);
            const host::Vec3 rest = host::Camera::main(world)->WorldToScreenPoint(
                razor.FindDescendant("Pick")->position());
            driver.Tap({rest.x, rest.y});
            driver.Tap({rest.x, rest.y});
            driver.RunSeconds(13.0f);
        } else {
            for (int i = 0; i < 3; ++i) {
                TapName("TutorialArrowButton");
                driver.RunSeconds(1.0f);
            }
            TapName("TutorialFoundToolButton");
            driver.RunSeconds(1.0f);
        }
    }

    // Every piece the target asks to change, with the tools of the scene's bar; a head of hair
    // is turned a quarter round at a time so its back can be reached too.
    void CutToTarget(const GameplaySceneRow& row) {
        std::map<std::string, Want> wants;
        for (const auto& record : *Manager().taskBeard)
            wants[record->name] = record->type == BeardType::Small ? Want::Short : Want::Long;
        auto want = [&wants](const Piece& p) {
            const auto it = wants.find(p.object->name());
            return it == wants.end() ? Want::Gone : it->second;
        };
        host::SceneObject& parent = *Manager().beardParent.get();
        const int turns = row.kind == Kind::HairShape ? 4 : 1;
        for (int turn = 0; turn < turns; ++turn) {
            if (turn > 0) planner_.TurnHead(*Manager().cameraPosition.get(), 90.0f);
            if (Tools* remover = TakeOut(RemoverOf(row)))
                planner_.StrokeOver(
                    *remover, parent, Edit::Cut,
                    [&](const Piece& p) { return want(p) == Want::Gone; },
                    [&](const Piece& p) { return want(p) != Want::Gone; });
            if (Tools* trimmer = TakeOut(Tool::TRIMMER_1))
                planner_.StrokeOver(
                    *trimmer, parent, Edit::Trim,
                    [&](const Piece& p) { return want(p) == Want::Short; },
                    [&](const Piece& p) { return want(p) == Want::Long && !p.small; });
        }
    }

    // Each step of the wash over every water drop, until the wash ends itself.
    void Wash() {
        for (int guard = 0; guard < 12 && ToolController::instance; ++guard) {
            ToolController& wash = *ToolController::instance.get();
            const int step = wash.ActiveToolIndex();
            if (step < 0 || step >= static_cast<int>(wash.uiTools.size())) return;
            host::SceneObject* button = wash.uiTools[static_cast<size_t>(step)].get();
            const auto* details = button ? button->GetComponent<ToolDetails>() : nullptr;
            if (!details) return;
            Tools* tool = TakeOut(details->toolName);
            if (!tool) return;
            planner_.StrokeOver(
                *tool, *wash.allbeardparent.get(), Edit::Cut, [](const Piece&) { return true; },
                [](const Piece&) { return false; });
            driver.Step(3);
        }
    }

    // The comb over every hair, turning the head, until the scissors' phase begins; then the
    // scissors over every hair.
    void CombThenScissors(const GameplaySceneRow& row) {
        HairToolController* hair = HairToolController::instance.get();
        if (!hair) return;
        host::SceneObject& parent = *hair->allShortHairParent.get();
        for (Tool tool : {row.toolBar.front(), Tool::SCISSOR}) {
            for (int turn = 0; turn < 4; ++turn) {
                if (tool != Tool::SCISSOR && hair->ActiveToolIndex() == 1) break;
                Tools* held = TakeOut(tool);
                if (!held) break;
                planner_.StrokeOver(*held, parent, Edit::Cut, [](const Piece&) { return true; },
                                    [](const Piece&) { return false; });
                if (tool != Tool::SCISSOR && hair->ActiveToolIndex() == 1) break;
                planner_.TurnHead(*Manager().cameraPosition.get(), 90.0f);
            }
        }
    }

    // From the task list to the results screen.
    bool PlayTask() {
        const std::string scene = Utility::GAME_PLAY;
        if (!WaitFor(scene)) return false;
        driver.Tap({40.0f, 1040.0f});
        driver.RunUntil([this] { return !Manager().isDollyCameraMoving; }, 60 * 20);
        driver.Step(2);
        FollowTutorial(Levels().currentLevelObjective->levelNumber);
        const GameplaySceneRow* row = GameplaySceneTable::Find(scene);
        if (!row) return false;
        switch (row->kind) {
            case Kind::BeardWash:
                Wash();
                break;
            case Kind::HairSteps:
                CombThenScissors(*row);
                break;
            case Kind::BeardCut:
            case Kind::HairShape:
            case Kind::FreeMode:
                CutToTarget(*row);
                break;
        }
        if (world.activeSceneName() == scene) {
            if (Active("TimeUpButton")) TapName("TimeUpButton");
            else TapName("DoneButton");
        }
        return WaitFor(Utility::TASK_COMPLETE);
    }

    // The results screen once it has paid: what the task scored.
    Played Result() {
        driver.RunUntil([this] { return Interactable("ReplayButton"); }, 60 * 20);
        const Task& task = *Levels().currentTask;
        Played p;
        p.level = Levels().currentLevelObjective->levelNumber;
        p.task = Levels().taskCounter;
        p.type = TaskTypeName(task.taskType);
        p.scene = Utility::GAME_PLAY;
        p.status = task.status;
        p.accuracy = task.percentageDone;
        std::printf("level %2d task %d %-9s %-22s accuracy %5.1f %%  %s  coins %d\n", p.level,
                    p.task, p.type.c_str(), p.scene.c_str(), p.accuracy * 100.0f,
                    p.status.c_str(), store().GetInt(Utility::COIN, 0));
        std::fflush(stdout);
        played_.push_back(p);
        return p;
    }

    // Coins the tools of the task after this one still cost.
    int NextTaskCost() {
        const LevelObjective& level = *Levels().currentLevelObjective;
        const size_t next = static_cast<size_t>(Levels().taskCounter) + 1;
        std::vector<Tool> tools;
        if (next < level.allTask.size()) {
            tools = ToolsFor(level, next);
        } else if (level.levelNumber < Levels().LevelCount()) {
            tools = ToolsFor(*Levels().allLevelObjective[static_cast<size_t>(level.levelNumber)], 0);
        }
        int cost = 0;
        for (Tool t : tools)
            if (!Owned(store(), t)) cost += PriceOf(t);
        return cost;
    }

    // Plays the chosen level from level selection back to level selection; false at the first
    // task that fails or a screen that does not come.
    bool PlayLevel(int level) {
        if (!WaitFor("LevelSelection")) return false;
        const std::string name = std::to_string(level);
        for (int i = 0; i < 8; ++i) {
            host::SceneObject* button = Active(name);
            if (!button) return false;
            const float x = Centre(*button).x;
            if (x >= 0.0f && x <= 1920.0f) break;
            TapName(x > 1920.0f ? "RightArrow" : "LeftArrow");
            driver.RunSeconds(1.0f);
        }
        TapName(name);
        for (;;) {
            if (!WaitFor("LevelTask", 60.0f)) return false;
            TapName("NextButton");
            for (;;) {
                if (!PlayTask()) return false;
                const Played p = Result();
                if (p.status != Utility::COMPLETE) return false;
                if (store().GetInt(Utility::COIN, 0) >= NextTaskCost()) break;
                TapName("ReplayButton");
            }
            const bool last = Levels().taskCounter + 1 ==
                              static_cast<int>(Levels().currentLevelObjective->allTask.size());
            TapName("NextButton");
            if (last) return true;
        }
    }

    std::vector<Played> played_;
    StrokePlanner planner_{world, driver};
};

#ifdef QV_SAMPLED_RUN
TEST_F(ModelPlayerRun, SampledLevelsArePassedThroughPlay) {
    for (const int level : {1, 3, 8, 30}) {
        SCOPED_TRACE("level " + std::to_string(level));
        store().SetInt(Utility::LEVEL_NUMBER + std::to_string(level), 1);
        store().SetInt(Utility::LAST_UNLOCKED_LEVEL, level);
        store().SetInt(Utility::COIN, 2000);
        ASSERT_TRUE(WaitFor("MainMenu") || WaitFor("LevelSelection"));
        if (world.activeSceneName() == "MainMenu") TapName("PlayButton");
        ASSERT_TRUE(PlayLevel(level)) << "level " << level << " was not passed";
    }
}
#else
TEST_F(ModelPlayerRun, EveryLevelIsPassedThroughPlayFromAFreshSave) {
    ASSERT_TRUE(WaitFor("MainMenu"));
    TapName("PlayButton");
    const int levels = Levels().LevelCount();
    ASSERT_GT(levels, 0);
    for (int level = 1; level <= levels; ++level)
        ASSERT_TRUE(PlayLevel(level)) << "stuck in level " << level << " (" << world.activeSceneName()
                                      << ")";
    for (int level = 1; level <= levels; ++level)
        EXPECT_EQ(store().GetInt(Utility::LEVEL_NUMBER + std::to_string(level), 0), 1) << level;
    EXPECT_GT(store().GetInt(Utility::LAST_UNLOCKED_LEVEL, 0), levels);
    for (const Played& p : played_) EXPECT_EQ(p.status, Utility::COMPLETE) << p.level;
}
#endif

}  // namespace
