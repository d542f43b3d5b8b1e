// The gameplay scenes as the player meets them: every scene of the table builds and runs
// without complaint, and a beard cut is played through the tool bar, a drag and Done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "app/ModelPlayer.h"
#include "content/FingerPath.h"
#include "content/LookWorld.h"
#include "content/Look.h"
#include "content/look/StyleCatalog.h"
#include "content/pictures/GoalPictures.h"
#include "core/TargetShape.h"
#include "host/Renderer.h"
#include "host/TempFolder.h"
#include "content/ui/TaskMeter.h"
#include "content/Assets.h"
#include "content/scenes/GameplaySceneBuilder.h"
#include "content/scenes/GameplaySceneTable.h"
#include "content/scenes/GameplayScenes.h"
#include "core/Beard.h"
#include "core/BeardDetails.h"
#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/Utility.h"
#include "host/Button.h"
#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Image.h"
#include "host/Interface.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/Renderer.h"
#include "host/Log.h"
#include "host/ParticleEffect.h"
#include "host/Template.h"
#include "host/RectTransform.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/ScreenCapture.h"
#include "host/SettingsStore.h"
#include "host/World.h"
#include "levels/GamePlay.h"
#include "levels/LevelController.h"
#include "platform/headless/HeadlessDriver.h"
#include "presentation/MirrorReflection1.h"
#include "tools/HairToolController.h"
#include "tools/PoolManager.h"
#include "tools/ToolController.h"
#include "tools/Tools.h"

namespace {

// Log lines that mean something the scene needs is missing or broken.
const char* const kComplaints[] = {"not found", "No ", "no current", "missing", "rror"};

class GameplayScenes : public ::testing::Test {
protected:
    GameplayScenes() {
        assets_ =
            std::filesystem::temp_directory_path() / ("qv_gameplay_" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets_ / "Targets");
        // Keep every piece long: the cut that removes nothing scores the untouched beard.
        std::ofstream(assets_ / "Targets" / "play.txt") << "";
        world.resources().SetAssetRoot(assets_);
        LookWorld::RegisterModels(world);
        content::RegisterGameplayScenes(world);
        world.Get<host::Interface>();
        host::SceneObject& services = world.CreateObject("Services");
        world.KeepAlive(services);
        levels = &services.AddComponent<LevelController>();
    }
    ~GameplayScenes() override {
        std::error_code ec;
        std::filesystem::remove_all(assets_, ec);
    }

    void Play(const std::string& scene, TaskType type, int level = 3,
              const std::vector<int>& washtool = {}) {
        auto objective = std::make_shared<LevelObjective>();
        objective->levelNumber = level;
        auto task = std::make_shared<Task>();
        task->taskType = type;
        task->totalTime = 90.0f;
        task->taskTextAssetName = "Targets/play";
        task->washtool = washtool;
        objective->allTask.push_back(task);
        levels->currentLevelObjective = objective;
        levels->currentTask = task;
        world.LoadSceneNow(scene);
    }

    std::vector<std::string> Complaints() const {
        std::vector<std::string> found;
        for (const std::string& line : log.lines())
            for (const char* c : kComplaints)
                if (line.find(c) != std::string::npos) found.push_back(line);
        return found;
    }

    // Inactive objects too: tools rest inactive and the play panel opens after the approach.
    host::SceneObject* Find(const std::string& name) const {
        host::SceneObject* found = nullptr;
        world.ForEachObject([&](host::SceneObject& o) {
            if (!found && o.name() == name) found = &o;
        });
        return found;
    }

    GameManager& Manager() const { return *GameManager::instance.get(); }

    void WaitForApproach() {
        driver.Step();
        ASSERT_TRUE(driver.RunUntil([this] { return !Manager().isDollyCameraMoving; }, 60 * 20));
        driver.Step();
    }

    host::Vec2 CentreOf(const std::string& name) const {
        host::SceneObject* object = Find(name);
        if (!object) throw std::runtime_error("no object " + name);
        return object->GetComponent<host::RectTransform>()->screenRect().center();
    }

    host::Vec2 ScreenOf(const host::Vec3& point) const {
        const host::Camera& camera = *Find("Main Camera")->GetComponent<host::Camera>();
        const host::Vec3 s = camera.WorldToScreenPoint(point);
        return {s.x, s.y};
    }

    int CountActiveChildren(const host::SceneObject& parent) const {
        int n = 0;
        for (const auto& child : parent.children())
            if (child->activeSelf()) ++n;
        return n;
    }

    // Picks the tool up where it rests and drags it down the face at depth 0, column x, from
    // height top to bottom.
    void StrokeDown(const std::string& toolName, float x, float top = 0.03f,
                    float bottom = -0.14f) {
        host::SceneObject& tool = *Find(toolName);
        DragFingerThrough(driver, ScreenOf(tool.FindDescendant("Pick")->position()),
                          {ScreenOf({x, top, 0.0f}), ScreenOf({x, bottom, 0.0f})});
        const Tools* base = tool.GetComponent<Tools>();
        driver.RunUntil([base] { return !base->canLerp; }, 600);
    }

    host::World world;
    headless::HeadlessDriver driver{world};
    host::LogCapture log{world.log()};
    LevelController* levels = nullptr;

private:
    std::filesystem::path assets_;
};

TEST_F(GameplayScenes, EverySceneBuildsAndRunsWithoutComplaint) {
    for (const GameplaySceneRow& row : GameplaySceneTable::All()) {
        SCOPED_TRACE(row.name);
        log.Clear();
        const TaskType type = row.kind == GameplaySceneRow::Kind::BeardWash ? TaskType::BeardWash
                              : row.kind == GameplaySceneRow::Kind::HairSteps ||
                                      row.kind == GameplaySceneRow::Kind::HairShape
                                  ? TaskType::HairCut
                                  : TaskType::BeardCut;
        Play(row.name, type);
        driver.RunSeconds(3.0f);
        EXPECT_EQ(world.activeSceneName(), row.name);
        ASSERT_NE(GameManager::instance.get(), nullptr);
        EXPECT_TRUE(Manager().cameraPosition);
        for (Utility::Tool tool : row.toolBar) {
            const std::string name = Utility::ToolName(tool);
            EXPECT_NE(Find(name), nullptr) << name;
            EXPECT_NE(Find(name == "TOWEL" ? name : name + "_Button"), nullptr) << name;
        }
        EXPECT_EQ(Complaints(), std::vector<std::string>{});
    }
}

TEST_F(GameplayScenes, ABeardCutPlayedThroughTheToolBarCutsAndDoneScoresIt) {
    Play("BeardCut", TaskType::BeardCut);
    WaitForApproach();
    host::SceneObject& beard = *Manager().beardParent.get();
    const int before = CountActiveChildren(beard);
    ASSERT_GT(before, 50);

    driver.Tap(CentreOf("RAZOR_1_Button"));
    driver.Step(3);
    host::SceneObject& razor = *Find("RAZOR_1");
    ASSERT_TRUE(razor.activeInHierarchy());
    EXPECT_FALSE(Manager().doneButton->interactable);

    // Press on the razor, carry it above the beard's middle and drag it down across it: from
    // just above the beard's highest piece to below its lowest.
    float high = -1.0f, low = 1.0f;
    for (const auto& piece : beard.children()) {
        high = std::max(high, piece->position().y);
        low = std::min(low, piece->position().y);
    }
    DragFingerThrough(driver, ScreenOf(razor.FindDescendant("Pick")->position()),
                      {ScreenOf({0.0f, high + 0.03f, 0.0f}), ScreenOf({0.0f, low - 0.03f, 0.0f})});
    const int after = CountActiveChildren(beard);
    EXPECT_LT(after, before);
    EXPECT_TRUE(Manager().doneButton->interactable);

    driver.Tap(CentreOf("DoneButton"));
    driver.Step(3);
    EXPECT_EQ(levels->currentTask->status, Utility::FAILED);
    EXPECT_LT(levels->currentTask->percentageDone, 100.0f);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(GameplayScenes, TheDyeBrushFromTheBarOpensTheDyesAndColoursTheHairItTouches) {
    Play("UpdateHairCut2", TaskType::HairCut, 31);
    WaitForApproach();
    host::SceneObject& panel = *Find("ColorChoosePanel");
    EXPECT_FALSE(panel.activeSelf());
    // The brush is the bar's sixth tool: one slide brings it into view.
    driver.Tap(CentreOf("RightArrow"));
    driver.Step(30);
    driver.Tap(CentreOf("COLORTOOL_Button"));
    driver.Step(3);
    ASSERT_TRUE(panel.activeSelf()) << "picking the brush opens the dyes";
    driver.Tap(CentreOf("Color3"));
    driver.RunSeconds(1.5f);
    EXPECT_FALSE(panel.activeSelf()) << "a chosen dye closes them";

    StrokeDown("COLORTOOL", 0.0f, 0.16f, 0.04f);
    int dyed = 0;
    std::vector<Beard*> pieces;
    Manager().beardParent->GetComponentsInChildren(pieces);
    for (const Beard* piece : pieces) dyed += piece->color == static_cast<BeardColor>(3);
    EXPECT_GT(dyed, 5) << "of " << pieces.size() << " hair pieces";
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// With the game's own look: the swatch the player presses, the brush's tip and the hair it
// strokes all wear one colour, only that swatch carries the tick, and the brush's button
// opens the dyes again while the brush is out.
TEST_F(GameplayScenes, EachDyeShowsOneColourOnItsSwatchTheBrushTipAndTheHair) {
    content::RegisterLook(world);
    log.Clear();
    Play("UpdateHairCut2", TaskType::HairCut, 31);
    WaitForApproach();
    host::SceneObject& panel = *Find("ColorChoosePanel");
    driver.Tap(CentreOf("RightArrow"));
    driver.Step(30);
    const host::SceneObject* tipObject = Find("COLORTOOL")->FindDescendant("Tip");
    const host::Renderer* tip = tipObject ? tipObject->GetComponent<host::Renderer>() : nullptr;
    ASSERT_TRUE(tip) << "the brush has a tip that shows the dye";
    const float columns[] = {-0.04f, -0.013f, 0.013f, 0.04f};
    for (int dye = 1; dye <= 4; ++dye) {
        SCOPED_TRACE("dye " + std::to_string(dye));
        driver.Tap(CentreOf("COLORTOOL_Button"));
        driver.Step(3);
        ASSERT_TRUE(panel.activeSelf()) << "the brush's button opens the dyes, every time";
        const std::string swatchName = "Color" + std::to_string(dye);
        driver.Tap(CentreOf(swatchName));
        driver.RunSeconds(1.5f);
        ASSERT_FALSE(panel.activeSelf());
        const host::Vec4 swatch = Find(swatchName)->GetComponent<host::Image>()->color;
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(Find("Color" + std::to_string(other))->FindChild("Icon")->activeSelf(),
                      other == dye)
                << "tick on swatch " << other;
        EXPECT_EQ(tip->material()->color(), swatch) << "the tip";

        StrokeDown("COLORTOOL", columns[dye - 1], 0.16f, 0.04f);
        std::vector<Beard*> pieces;
        Manager().beardParent->GetComponentsInChildren(pieces);
        int dyed = 0;
        for (const Beard* piece : pieces) {
            if (piece->color != static_cast<BeardColor>(dye)) continue;
            ++dyed;
            const auto look = piece->object().GetComponent<host::Renderer>()->material();
            EXPECT_EQ(look->color(), swatch) << "piece " << piece->object().name();
        }
        EXPECT_GT(dyed, 3) << "of " << pieces.size() << " hair pieces";
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// A press on any part of a tool's model picks it up, not only one near its working point:
// here the corner of its mesh farthest from that point. The face does not turn meanwhile.
TEST_F(GameplayScenes, EveryToolIsPickedUpByAPressOnTheFarEndOfItsModel) {
    content::RegisterLook(world);
    for (const char* scene : {"BeardCut", "UpdateFreeMode"}) {
        SCOPED_TRACE(scene);
        Play(scene, TaskType::BeardCut);
        WaitForApproach();
        const GameplaySceneRow* row = GameplaySceneTable::Find(scene);
        ASSERT_NE(row, nullptr);
        for (Utility::Tool tool : row->toolBar) {
            const std::string name = Utility::ToolName(tool);
            SCOPED_TRACE(name);
            Manager().SelectTool(static_cast<int>(tool));
            // Apart from the last press by more than a double tap's window, which would turn
            // the model round.
            driver.RunSeconds(0.5f);
            host::SceneObject& root = *Find(name);
            const host::SceneObject* model = root.FindDescendant("Look");
            ASSERT_NE(model, nullptr) << "no model at Mesh/Tool/" << name;
            const auto* look = model->GetComponent<host::MeshRenderer>();
            ASSERT_NE(look, nullptr);
            // The farthest corner a finger can reach: on the screen and clear of the interface.
            const host::Interface& ui = world.Get<host::Interface>();
            const host::Mat4& toWorld = look->object().localToWorldMatrix();
            host::Vec3 farthest(0.0f);
            for (const host::Vec3& p : look->mesh()->positions) {
                const host::Vec2 at = ScreenOf(host::Vec3(toWorld * host::Vec4(p, 1.0f)));
                const bool reachable = at.x > 0.0f && at.y > 0.0f && at.x < 1920.0f &&
                                       at.y < 1080.0f && !ui.IsPointerOverUi(at);
                if (reachable && glm::length(p) > glm::length(farthest)) farthest = p;
            }
            EXPECT_GT(glm::length(farthest), 0.05f) << "beyond the working point's own pick sphere";
            const host::Vec3 far = host::Vec3(toWorld * host::Vec4(farthest, 1.0f));
            const host::Quat faceTurn = Find("CameraPosition")->rotation();
            driver.PointerDown(ScreenOf(far));
            driver.Step();
            EXPECT_EQ(Manager().currentSelectedTools, tool)
                << "pressed " << glm::length(farthest) * 100.0f << " cm from its working point";
            driver.PointerUp(ScreenOf(far));
            driver.Step();
            const Tools* base = root.GetComponent<Tools>();
            driver.RunUntil([base] { return !base->canLerp; }, 600);
            EXPECT_EQ(Find("CameraPosition")->rotation(), faceTurn) << "the face stayed put";
        }
    }
}

TEST_F(GameplayScenes, TheMirrorBehindTheHeadLeavesOutTheBeardButShowsTheHair) {
    for (const auto& [scene, type, reflected] :
         {std::tuple{"BeardCut", TaskType::BeardCut, false},
          std::tuple{"UpdateHairCut2", TaskType::HairCut, true}}) {
        SCOPED_TRACE(scene);
        Play(scene, type, 31);
        driver.Step();
        const auto* mirror = Find("Mirror")->GetComponent<MirrorReflection1>();
        ASSERT_NE(mirror, nullptr);
        std::vector<Beard*> pieces;
        Manager().beardParent->GetComponentsInChildren(pieces, true);
        ASSERT_FALSE(pieces.empty());
        for (const Beard* piece : pieces)
            ASSERT_EQ((mirror->m_ReflectLayers >> piece->object().layer() & 1) != 0, reflected);
    }
}

TEST_F(GameplayScenes, AWashShowsOneStepAtATimeAndAdvancesAfterCoveringTheFace) {
    // Past level 25 the wash keeps the authored beard.
    Play("BeardWash", TaskType::BeardWash, 30);
    WaitForApproach();
    ToolController& wash = *ToolController::instance.get();
    EXPECT_EQ(wash.ActiveToolIndex(), 0);
    EXPECT_TRUE(Find("SHOWER_Button")->activeSelf());
    // The towel's button shares its name with the towel itself.
    host::SceneObject& towelButton = *wash.uiTools.at(1).get();
    EXPECT_FALSE(towelButton.activeSelf());

    driver.Tap(CentreOf("SHOWER_Button"));
    driver.Step(3);
    for (float x = -0.08f; x <= 0.081f; x += 0.032f) StrokeDown("SHOWER", x);
    EXPECT_EQ(wash.ActiveToolIndex(), 1);
    EXPECT_FALSE(Find("SHOWER_Button")->activeSelf());
    EXPECT_TRUE(towelButton.activeSelf());
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(GameplayScenes, AWashWithoutSomeToolsNeverShowsTheirButtons) {
    // Level 3 washes without the lotion and the perfume: a shower and a towel.
    Play("BeardWash", TaskType::BeardWash, 3, {2, 3});
    const char* const excluded[] = {"SHAVING_LOTION_Button", "PERFUME_Button"};
    for (const char* name : excluded) EXPECT_FALSE(Find(name)->activeInHierarchy()) << name;
    WaitForApproach();
    EXPECT_TRUE(Find("SHOWER_Button")->activeInHierarchy());
    for (const char* name : excluded) EXPECT_FALSE(Find(name)->activeInHierarchy()) << name;
    EXPECT_EQ(ToolController::instance->uiTools.size(), 2u);
}

TEST_F(GameplayScenes, AWashAfterACutShowsOnlyTheBeardTheCutLeftWhereItStood) {
    // The styles as the game registers them, with their copies for the wash.
    content::RegisterLook(world);
    log.Clear();
    // Where the cut scene's customer wears two of his pieces.
    Play("BeardCut", TaskType::BeardCut);
    driver.Step();
    host::SceneObject& cutBeard = *Manager().beardParent.get();
    const std::string style = cutBeard.name();
    const host::Vec3 kept[] = {Find("5")->position(), Find("7")->position()};

    // The cut left only those two; the wash of the same level follows.
    world.settings().SetString(Utility::LAST_BEARD_STYLE, style);
    auto left = std::make_shared<BeardList>();
    for (const char* name : {"5", "7"})
        left->push_back(std::make_shared<BeardDetails>(name, BeardType::Large));
    levels->currentBeardForBeardWash = left;
    Play("BeardWash", TaskType::BeardWash, 3);
    WaitForApproach();

    std::vector<std::string> showing;
    world.ForEachObject([&](host::SceneObject& o) {
        if (o.CompareTag(Tags::Beard) && o.activeInHierarchy()) showing.push_back(o.name());
    });
    EXPECT_EQ(showing, (std::vector<std::string>{"5", "7"})) << "no other beard on the face";
    const host::SceneObject& washBeard = *Manager().beardParent.get();
    ASSERT_EQ(washBeard.name(), style);
    EXPECT_LT(glm::distance(washBeard.child(5).position(), kept[0]), 1e-4f);
    EXPECT_LT(glm::distance(washBeard.child(7).position(), kept[1]), 1e-4f);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Level 8's scissors cut every piece they meet; what they leave must be the short hair the
// task's picture shows, not a shaved head.
TEST_F(GameplayScenes, AHairCutWithTheScissorsLeavesTheShortHairOfTheGoalPicture) {
    content::RegisterLook(world);
    world.settings().SetInt(Utility::ToolName(Utility::Tool::SCISSOR), 1);
    log.Clear();
    Play("HairCut", TaskType::HairCut, 8);
    WaitForApproach();
    HairToolController& hair = *HairToolController::instance.get();
    hair.ActiveToolIndex(1);  // the comb's phase is another test's
    driver.Tap(CentreOf("SCISSOR_Button"));
    driver.Step(3);
    Tools& scissors = *Find("SCISSOR")->GetComponent<Tools>();
    model_player::StrokePlanner planner(world, driver);
    host::SceneObject& counted = *hair.allShortHairParent.get();
    for (int turn = 0; turn < 4; ++turn) {
        planner.StrokeOver(scissors, counted, model_player::Edit::Cut,
                           [](const model_player::Piece&) { return true; },
                           [](const model_player::Piece&) { return false; });
        planner.TurnHead(*Manager().cameraPosition.get(), 90.0f);
    }
    ASSERT_GT(hair.CalculatingResult(), 0.95f) << "the scissors met nearly every piece";

    // What shows on the head, piece by piece: where it grows and whether it is short.
    std::vector<std::pair<host::Vec3, bool>> showing;
    std::vector<Beard*> pieces;
    Find("Customer")->GetComponentsInChildren(pieces);
    for (const Beard* piece : pieces) {
        const auto* look = piece->object().GetComponent<host::Renderer>();
        if (look && look->enabled())
            showing.emplace_back(piece->object().localPosition(),
                                 piece->type == BeardType::Small);
    }
    const std::string model = counted.name();
    const content::PieceStyle& style = *content::StyleCatalog::Find(model);
    const content::Look looks;
    const BeardList target = TargetShape::Read(
        TempFolder::Read(LookWorld::AssetDir() / "Targets/L08_HairCut.txt"), "L08", world.log());
    const auto colours = content::GoalPictures::ColoursOf(style, world.resources());
    const auto strokes =
        content::GoalPictures::Strokes(style, *looks.LayoutOf(model), target, colours);
    ASSERT_FALSE(strokes.empty());
    int matched = 0;
    for (const auto& stroke : strokes) {
        const bool shortInPicture = stroke.color == colours.trimmed;
        for (const auto& [where, isShort] : showing)
            if (glm::distance(where, stroke.base) < 1e-4f && isShort == shortInPicture) {
                ++matched;
                break;
            }
    }
    EXPECT_EQ(matched, static_cast<int>(strokes.size())) << "pieces of the picture on the head";
    int longShowing = 0;
    for (const auto& entry : showing) longShowing += entry.second ? 0 : 1;
    EXPECT_LT(longShowing, static_cast<int>(strokes.size()) / 20) << "long pieces left";
}

TEST_F(GameplayScenes, AHairCutCountsThePiecesTheCombTouches) {
    Play("HairCut", TaskType::HairCut, 8);
    WaitForApproach();
    HairToolController& hair = *HairToolController::instance.get();
    EXPECT_GT(hair.GetShortHairChildCount(), 50);
    EXPECT_EQ(hair.GetCounter(), 0);
    driver.Tap(CentreOf("COMB_1_Button"));
    driver.Step(3);
    StrokeDown("COMB_1", 0.0f, 0.17f, 0.04f);
    EXPECT_GT(hair.GetCounter(), 0);
    EXPECT_LT(hair.GetCounter(), hair.GetShortHairChildCount());
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace

namespace {

float MeanParticleY(const host::ParticleEffect& effect) {
    float sum = 0.0f;
    for (const auto& p : effect.particles()) sum += p.position.y;
    return effect.particles().empty() ? 0.0f : sum / static_cast<float>(effect.particles().size());
}

}  // namespace

// A cut throws clippings off the face: a long piece's are bigger than a trimmed piece's,
// and both drop away from where the piece stood.
TEST_F(GameplayScenes, ACutsClippingsAreSizedByTheirPieceAndFallAway) {
    Play("BeardCut", TaskType::BeardCut);
    WaitForApproach();
    const host::Vec3 at{0.0f, -0.05f, 0.0f};
    float sizes[2] = {};
    int i = 0;
    for (const auto& effect : {Manager().beardFallEffect, Manager().smallBeardFallEffect}) {
        SCOPED_TRACE(effect->name());
        host::SceneObject& fall = PoolManager::instance->GetObjectFromPool(*effect, 10);
        fall.SetPosition(at);
        driver.Step(3);
        const auto& particles = fall.GetComponent<host::ParticleEffect>()->particles();
        ASSERT_FALSE(particles.empty());
        sizes[i++] = particles.front().size;
        driver.RunSeconds(0.6f);
        EXPECT_LT(MeanParticleY(*fall.GetComponent<host::ParticleEffect>()), at.y - 0.05f);
    }
    EXPECT_GT(sizes[0], sizes[1]);
    EXPECT_GT(sizes[1], 0.0f);
}

// The meter during the task shows the very accuracy the results screen is given at Done.
TEST_F(GameplayScenes, TheMeterReadsWhatTheResultsScreenWillScore) {
    Play("BeardCut", TaskType::BeardCut);
    WaitForApproach();
    TaskMeter* meter = Find("GamePlayPanel")->GetComponent<TaskMeter>();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->reading(), 0.0f);
    driver.Tap(CentreOf("RAZOR_1_Button"));
    driver.Step(3);
    StrokeDown("RAZOR_1", 0.0f);
    StrokeDown("RAZOR_1", 0.03f);
    driver.RunSeconds(1.0f);
    const float duringTask = meter->reading();
    EXPECT_GT(duringTask, 0.0f);
    EXPECT_NEAR(meter->shown(), duringTask, 0.01f);

    driver.Tap(CentreOf("DoneButton"));
    driver.Step(3);
    EXPECT_FLOAT_EQ(levels->currentTask->percentageDone, duringTask);
}

// The results photo is taken of the customer, with no interface drawn over it.
TEST_F(GameplayScenes, TheResultsPhotoLeavesTheInterfaceOut) {
    Play("BeardCut", TaskType::BeardCut);
    WaitForApproach();
    bool captured = false;
    bool interfaceShown = true;
    host::SceneObject* canvas = Find("GameplayCanvas");
    ASSERT_NE(canvas, nullptr);
    world.Get<host::ScreenCapture>().SetReader([&](host::Texture&) {
        captured = true;
        interfaceShown = canvas->activeInHierarchy();
    });
    Find("GamePlay")->GetComponent<GamePlay>()->CompleteTask();
    driver.Step(3);
    EXPECT_TRUE(captured);
    EXPECT_FALSE(interfaceShown);
}

// While the camera comes in, a hint says that a tap skips it; it goes when the camera stops.
TEST_F(GameplayScenes, TheApproachSaysATapSkipsIt) {
    Play("BeardCut", TaskType::BeardCut);
    driver.Step(5);
    ASSERT_TRUE(Manager().isDollyCameraMoving);
    EXPECT_TRUE(Find("SkipHint")->activeInHierarchy());
    WaitForApproach();
    EXPECT_FALSE(Find("SkipHint")->activeInHierarchy());
}

namespace {

// Each eyeball's box on the screen.
std::vector<std::pair<host::Vec2, host::Vec2>> EyeBoxes(const host::SceneObject& eyes,
                                                        const host::Camera& camera) {
    const auto* look = eyes.GetComponent<host::MeshRenderer>();
    std::vector<std::pair<host::Vec2, host::Vec2>> boxes;
    for (float side : {-1.0f, 1.0f}) {
        host::Vec2 lo(1e9f), hi(-1e9f);
        for (const host::Vec3& p : look->mesh()->positions) {
            if (p.x * side <= 0.0f) continue;
            const host::Vec3 s =
                camera.WorldToScreenPoint(host::Vec3(eyes.localToWorldMatrix() * host::Vec4(p, 1)));
            lo = glm::min(lo, host::Vec2(s)), hi = glm::max(hi, host::Vec2(s));
        }
        boxes.emplace_back(lo, hi);
    }
    return boxes;
}

}  // namespace

// A held comb keeps off the customer's eyes wherever the finger takes it over what it combs:
// over the hair it lies above its teeth, rising toward the hand; over a beard it swings down
// toward the hand instead of up across an eye.
TEST_F(GameplayScenes, AHeldCombStaysClearOfTheEyesOverTheHairAndTheBeard) {
    world.settings().SetInt(Utility::ToolName(Utility::Tool::COMB_2), 1);
    for (const auto& [scene, type, level, comb] :
         {std::tuple{"HairCut", TaskType::HairCut, 8, Utility::Tool::COMB_1},
          std::tuple{"HairCutScissor", TaskType::HairCut, 10, Utility::Tool::COMB_2},
          std::tuple{"BeardCut", TaskType::BeardCut, 3, Utility::Tool::COMB_1}}) {
        SCOPED_TRACE(scene);
        Play(scene, type, level);
        WaitForApproach();
        Manager().SelectTool(static_cast<int>(comb));
        // Apart from the last press by more than a double tap's window, which would turn it.
        driver.RunSeconds(0.5f);
        const host::Camera& camera = *Find("Main Camera")->GetComponent<host::Camera>();
        const auto eyes = EyeBoxes(*Find("Eyes"), camera);
        host::SceneObject& tool = *Find(Utility::ToolName(comb));
        const auto* look = tool.FindDescendant("Look")->GetComponent<host::MeshRenderer>();
        const host::SceneObject& head = *Find("Head");
        // Every piece the camera sees, one at a time under the held comb.
        const host::Vec3 toCamera = glm::normalize(camera.object().position() - head.position());
        std::vector<Beard*> pieces;
        Find("Customer")->GetComponentsInChildren(pieces);
        driver.PointerDown(ScreenOf(tool.FindDescendant("Pick")->position()));
        driver.Step();
        int visited = 0;
        for (const Beard* piece : pieces) {
            const host::Vec3 at3 = piece->object().position();
            if (glm::dot(glm::normalize(at3 - head.position()), toCamera) < 0.3f) continue;
            const host::Vec2 at = ScreenOf(at3);
            driver.PointerMove(at);
            // Time to lean, as a finger that settles there gives it.
            driver.Step(12);
            ++visited;
            const host::Mat4& toWorld = look->object().localToWorldMatrix();
            bool overAnEye = false;
            for (const host::Vec3& p : look->mesh()->positions) {
                const host::Vec2 s = ScreenOf(host::Vec3(toWorld * host::Vec4(p, 1.0f)));
                for (const auto& [lo, hi] : eyes)
                    overAnEye |=
                        glm::all(glm::greaterThan(s, lo)) && glm::all(glm::lessThan(s, hi));
            }
            ASSERT_FALSE(overAnEye) << "with the finger at " << at.x << ", " << at.y;
        }
        driver.PointerUp(ScreenOf(tool.FindDescendant("Pick")->position()));
        driver.Step();
        EXPECT_GT(visited, 20);
    }
}

// On every screen's shape the top bar keeps to the top edge and the tool bar and Done to the
// bottom, each as far from its edges as on the reference screen, and the corner parts keep to
// their sides: a tablet's extra height goes to the customer, not to gaps around the bars.
TEST_F(GameplayScenes, TheBarsKeepToTheScreensEdgesOnEveryShape) {
    enum Edge { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
    const std::pair<const char*, int> parts[] = {
        {"TaskPanel", kTop | kLeft}, {"HudPlate", kTop},          {"MeterBack", kTop},
        {"CoinPill", kTop | kRight}, {"PauseButton", kTop | kRight}, {"ToolBarBack", kBottom},
        {"RightArrow", kBottom},     {"DoneButton", kBottom | kRight}};
    // Each part's gaps to the left, right, top and bottom edges, in canvas units.
    auto gaps = [&](int width, int height) {
        world.Get<host::Screen>().SetSize(width, height);
        Play("BeardCut", TaskType::BeardCut);
        WaitForApproach();
        std::vector<host::Vec4> result;
        for (const auto& [part, edges] : parts) {
            const auto& rect = *Find(part)->GetComponent<host::RectTransform>();
            const host::Rect r = rect.screenRect();
            const host::Vec2 screen(static_cast<float>(width), static_cast<float>(height));
            result.push_back(host::Vec4(r.min.x, screen.x - r.max().x, screen.y - r.max().y,
                                        r.min.y) /
                             rect.canvas()->scaleFactor());
        }
        return result;
    };
    const std::vector<host::Vec4> reference = gaps(1920, 1080);
    for (const auto& [width, height] :
         {std::pair{2340, 1080}, std::pair{1560, 720}, std::pair{2048, 1536},
          std::pair{960, 720}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const std::vector<host::Vec4> seen = gaps(width, height);
        for (size_t i = 0; i < seen.size(); ++i)
            for (int side = 0; side < 4; ++side) {
                if (!(parts[i].second & (1 << side))) continue;
                EXPECT_NEAR(seen[i][side], reference[i][side], 1.0f)
                    << parts[i].first << ", edge " << side;
            }
    }
}

// The top of the play screen, the goal card, the clock's plate with its meter, the coins and
// the pause button, keeps a clear gap between each two on a wide phone, a laptop and a tablet.
TEST_F(GameplayScenes, TheTopBarsPartsKeepClearOfEachOtherOnEveryScreenShape) {
    const char* const parts[] = {"TaskPanel", "HudPlate", "CoinPill", "PauseButton"};
    for (const auto& [width, height] :
         {std::pair{1920, 1080}, std::pair{2340, 1080}, std::pair{1560, 720},
          std::pair{2048, 1536}, std::pair{960, 720}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        world.Get<host::Screen>().SetSize(width, height);
        Play("BeardCut", TaskType::BeardCut);
        WaitForApproach();
        const float gap = 0.012f * static_cast<float>(height);
        std::vector<host::Rect> rects;
        for (const char* part : parts)
            rects.push_back(Find(part)->GetComponent<host::RectTransform>()->screenRect());
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const host::Rect& l = rects[a].min.x < rects[b].min.x ? rects[a] : rects[b];
                const host::Rect& r = &l == &rects[a] ? rects[b] : rects[a];
                const bool apartSideways = l.max().x + gap <= r.min.x;
                const bool apartUpDown = rects[a].max().y + gap <= rects[b].min.y ||
                                         rects[b].max().y + gap <= rects[a].min.y;
                EXPECT_TRUE(apartSideways || apartUpDown) << parts[a] << " and " << parts[b];
            }
    }
}
