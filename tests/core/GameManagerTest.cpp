/*
 * Runs a GameManager in a headless world, frame by frame, and checks what a player would notice:
 * stored coins, the camera approach, and picking up, flipping, choosing and buying tools. Most
 * tests build a BarberFixture, send pointer events through its driver, step some frames and read
 * the state back from the manager and the scene objects. A touch during the approach only speeds
 * up the camera, so tests about touching tools first skip the approach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Utility.h"
#include "host/Button.h"
#include "host/CameraBrain.h"
#include "host/Input.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/Template.h"
#include "host/Text.h"
#include "host/TrackedDolly.h"
#include "host/VirtualCamera.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"
#include "presentation/RotateFace.h"
#include "presentation/TutorialController.h"
#include "support/BarberFixture.h"
#include "tools/Razor.h"
#include "tools/Trimmer.h"

namespace {

// Gives -1 when the camera or its dolly is absent. The tests expect positions from 0 to 3, so a
// missing rig fails a comparison instead of crashing.
float PathPosition(const BarberFixture& f) {
    host::VirtualCamera* camera = f.manager->vCam.get();
    const host::TrackedDolly* dolly = camera ? camera->trackedDolly() : nullptr;
    return dolly ? dolly->pathPosition : -1.0f;
}

// Records the order in which the manager's touch events are raised.
struct EventLog {
    std::vector<std::string> lines;
    // The handlers hold a pointer to this log, so it must stay alive as long as the manager can
    // raise these events.
    void Listen(GameManager& m) {
        m.OnTapTool.Add(this, [this] { lines.push_back("tap"); });
        m.OnSelectTool.Add(this, [this] { lines.push_back("select"); });
        m.OnDeselectTool.Add(this, [this] { lines.push_back("deselect"); });
        m.OnCompleteDollyCamera.Add(this, [this] { lines.push_back("approach done"); });
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST(GameManagerCreation, MarksTheDefaultToolsOwnedAndShowsTheStoredCoins) {
    BarberFixture f;
    const host::SettingsStore& settings = f.world.settings();
    for (Utility::Tool tool : Utility::DEFAULT_OWNED_TOOLS)
        EXPECT_EQ(settings.GetInt(Utility::ToolName(tool), 0), 1) << Utility::ToolName(tool);
    // HasKey is asked here because reading with a fallback of 0 could not tell a stored 0 from a
    // tool that has no entry.
    for (Utility::Tool tool :
         {Utility::Tool::RAZOR_2, Utility::Tool::SCISSOR, Utility::Tool::TOWEL})
        EXPECT_FALSE(settings.HasKey(Utility::ToolName(tool))) << Utility::ToolName(tool);
    EXPECT_EQ(f.manager->TotalCoin(), 0);
    EXPECT_EQ(f.coins->text, "0");
    // The fallback of -1 proves that the 0 was really written at creation and is not just the
    // default.
    EXPECT_EQ(settings.GetInt(Utility::COIN, -1), 0);

    // Setting the total updates the label and the store at once; no frame is stepped before they
    // are read.
    f.manager->TotalCoin(1250);
    EXPECT_EQ(f.coins->text, "1250");
    EXPECT_EQ(settings.GetInt(Utility::COIN, -1), 1250);
}

TEST(GameManagerFirstFrame, CollectsStandingPiecesReadsTheTargetAndDisablesDone) {
    BarberFixture f;
    // The piece is hidden before the first frame, which is when the lists are collected. Eleven of
    // twelve pieces remain, and the one named "6" moves up to index 5.
    f.pieces[5]->SetActive(false);
    f.driver.Step();

    ASSERT_EQ(f.manager->allBeard->size(), 11u);
    ASSERT_EQ(f.manager->currentBeard->size(), 11u);
    EXPECT_EQ((*f.manager->allBeard)[5]->name, "6");
    // This compares pointers. If both lists shared their records, a change of type in the standing
    // beard would change the starting beard too.
    EXPECT_NE((*f.manager->allBeard)[0], (*f.manager->currentBeard)[0]) << "records are distinct";
    for (const auto& record : *f.manager->allBeard) EXPECT_EQ(record->type, BeardType::Large);
    ASSERT_EQ(f.manager->taskBeard->size(), 3u);
    EXPECT_EQ((*f.manager->taskBeard)[1]->name, "4");
    EXPECT_FALSE(f.done->interactable);
    EXPECT_EQ(f.manager->currentSelectedTools, Utility::Tool::NONE);
    EXPECT_FALSE(f.world.Get<host::Input>().multiTouchEnabled());
}

// With nothing to collect and no target text the lists must exist and be empty, and the approach
// must still come to its end.
TEST(GameManagerFirstFrame, WithoutBeardParentOrTargetFileTheListsStayEmpty) {
    BarberFixture f({.target = "", .beardParent = false});
    f.driver.Step();
    EXPECT_TRUE(f.manager->allBeard->empty());
    EXPECT_TRUE(f.manager->currentBeard->empty());
    EXPECT_TRUE(f.manager->taskBeard->empty());
    f.SkipApproach();
    EXPECT_FALSE(f.manager->isDollyCameraMoving);
}

TEST(GameManagerBareScene, AManagerWithoutAuthoredReferencesStillRunsATask) {
    host::World world;
    headless::HeadlessDriver driver{world};
    GameManager* manager = nullptr;
    world.RegisterScene("Bare", [&](host::Scene& scene, host::World&) {
        // The scene builder sets the pointer through its reference capture, so manager is null
        // until the scene has been loaded.
        manager = &scene.CreateRoot("GameManager").AddComponent<GameManager>();
    });
    world.log().SetSink({});
    world.LoadSceneNow("Bare");
    driver.Step();
    driver.Tap(host::Vec2(500.0f, 500.0f));
    // The wait has a limit, so an approach that never ends fails the assertion instead of hanging
    // the test.
    ASSERT_TRUE(driver.RunUntil([&] { return !manager->isDollyCameraMoving; }, 60 * 20));
    driver.Drag(host::Vec2(500.0f, 500.0f), host::Vec2(600.0f, 400.0f), 10);
    driver.Step(12);
    manager->SelectTool(0);
    // There is no pop-up template here, so this call must not stop the clock; the time scale is
    // checked at the end.
    manager->ShowBuyPopUp(0);
    manager->CanClickDoneButton();
    manager->TotalCoin(5);
    manager->TaskCompleted();
    EXPECT_EQ(manager->currentSelectedTools, Utility::Tool::NONE);
    EXPECT_TRUE(manager->taskBeard->empty());
    EXPECT_EQ(world.time().timeScale(), 1.0f);
}

TEST(GameManagerApproach, TakesFourteenSecondsAtSpeedOneThenHoldsForOneAndAnnouncesItsEnd) {
    BarberFixture f;
    EventLog events;
    events.Listen(*f.manager);
    f.driver.Step();
    EXPECT_TRUE(f.manager->isDollyCameraMoving);
    EXPECT_FLOAT_EQ(PathPosition(f), 0.0f);

    // The path runs from 0 to 3 in 14 seconds, so 7 seconds reach 1.5.
    f.driver.RunSeconds(7.0f);
    EXPECT_NEAR(PathPosition(f), 1.5f, 0.03f);
    // At 13.9 seconds the position is about 2.98, still short of the end. The next 0.2 seconds
    // pass the 14-second mark, and the position stops at exactly 3.
    f.driver.RunSeconds(6.9f);
    EXPECT_LT(PathPosition(f), 3.0f);
    f.driver.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(PathPosition(f), 3.0f);
    EXPECT_TRUE(f.manager->isDollyCameraMoving) << "the close-up is held for a second";
    const auto* brain = f.mainCamera->GetComponent<host::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_TRUE(brain->enabled());

    // The hold began at 14 seconds, so at 15.1 it is over: the brain is switched off and the end
    // is announced once.
    f.driver.RunSeconds(1.0f);
    EXPECT_FALSE(f.manager->isDollyCameraMoving);
    EXPECT_FALSE(brain->enabled());
    EXPECT_EQ(events.Count("approach done"), 1);
}

TEST(GameManagerApproach, ATouchSpeedsItUpFivefoldAndSelectsNothing) {
    BarberFixture f;
    EventLog events;
    events.Listen(*f.manager);
    f.driver.Step();
    f.driver.RunSeconds(1.0f);
    const float before = PathPosition(f);
    const host::Vec3 pivotAngles = f.pivot->localEulerAngles();

    // A press on the razor itself, held: during the approach it only speeds things up.
    f.driver.PointerDown(f.PickPoint(*f.razor));
    f.driver.Step();
    f.driver.RunSeconds(1.0f);
    // One second at normal speed covers 3/14, about 0.21; five times that is about 1.07.
    EXPECT_NEAR(PathPosition(f) - before, 5.0f * 3.0f / 14.0f, 0.05f);
    EXPECT_FALSE(f.razor->IsSelected());
    EXPECT_EQ(f.manager->currentSelectedTools, Utility::Tool::NONE);
    EXPECT_EQ(f.pivot->localEulerAngles(), pivotAngles);
    // Lifting the finger does not slow the camera again. About 0.21 + 1.07 = 1.29 of the path is
    // done, and the remaining 1.71 is still covered at the higher speed.
    f.driver.PointerUp(f.PickPoint(*f.razor));
    f.driver.Step();
    // Neither the press nor the release may raise an event while the approach is running.
    EXPECT_TRUE(events.lines.empty());

    // About 1.6 seconds of distance remain at five times the speed, then the one-second hold.
    f.driver.RunSeconds(1.7f);
    EXPECT_FLOAT_EQ(PathPosition(f), 3.0f);
    f.driver.RunSeconds(1.1f);
    EXPECT_FALSE(f.manager->isDollyCameraMoving);
}

TEST(GameManagerApproach, EndsWithoutHandlersToo) {
    BarberFixture f;
    f.SkipApproach();
    EXPECT_FALSE(f.manager->isDollyCameraMoving);
    EXPECT_FLOAT_EQ(PathPosition(f), 3.0f);
}

// Starts each test after the approach. Listening begins only then, so the log holds no "approach
// done" and whole logs can be compared with the touch events alone.
class GameManagerTouch : public ::testing::Test {
protected:
    BarberFixture f;
    EventLog events;
    void SetUp() override {
        f.SkipApproach();
        events.Listen(*f.manager);
    }
};

TEST_F(GameManagerTouch, TouchingAToolPicksItUpAndRaisesTapThenSelectInTheSameFrame) {
    f.manager->currentActivatedTools = BarberFixture::kRazor;
    f.driver.PointerDown(f.PickPoint(*f.razor));
    f.driver.Step();

    EXPECT_EQ(events.lines, (std::vector<std::string>{"tap", "select"}));
    EXPECT_TRUE(f.razor->IsSelected());
    // A tool in the hand has no parent; the release puts it back under the pivot.
    EXPECT_EQ(f.razor->object().parent(), nullptr);
    EXPECT_EQ(f.manager->currentSelectedTools, Utility::Tool::RAZOR_1);

    // A second frame with the finger down raises "select" again but not "tap": select repeats
    // while the tool is held, tap belongs to the press.
    f.driver.Step();
    f.driver.PointerUp(f.PickPoint(*f.razor));
    f.driver.Step();
    EXPECT_EQ(events.lines, (std::vector<std::string>{"tap", "select", "select", "deselect"}));
    EXPECT_EQ(f.razor->object().parent(), f.pivot);
}

TEST_F(GameManagerTouch, TouchOnEmptySpaceEmptiesTheHandAndTurnsTheFace) {
    // The hand is filled by assignment, so that the touch on empty space has something to clear.
    f.manager->currentSelectedTools = Utility::Tool::RAZOR_1;
    auto* rotate = f.pivot->GetComponent<RotateFace>();
    ASSERT_NE(rotate, nullptr);
    const host::Vec2 start = f.EmptyPoint();
    f.driver.PointerDown(start);
    f.driver.Step();
    EXPECT_EQ(f.manager->currentSelectedTools, Utility::Tool::NONE);
    EXPECT_EQ(rotate->initialPos, start);

    // Read after the press and its frame, so a difference can come only from the drag. The test
    // asks for a change of yaw, not for a direction or an amount.
    const float yaw = f.pivot->localEulerAngles().y;
    f.driver.PointerMove(start + host::Vec2(-200.0f, 0.0f));
    f.driver.Step(30);
    EXPECT_NE(f.pivot->localEulerAngles().y, yaw);
    f.driver.PointerUp(start);
    f.driver.Step();
    // The press emptied the hand, so the release has no tool to deselect.
    EXPECT_EQ(events.Count("select"), 0);
    EXPECT_EQ(events.Count("deselect"), 0);
}

TEST_F(GameManagerTouch,
       ATouchBeginningOnTheInterfaceNeitherPicksNorTurnsButItsReleaseStillCounts) {
    // The hand still holds the razor from a stroke the player began before.
    f.manager->currentSelectedTools = Utility::Tool::RAZOR_1;
    const host::Vec3 angles = f.pivot->localEulerAngles();
    f.driver.PointerDown(f.DonePoint());
    f.driver.Step();
    // The finger slides from the button onto the razor. Where the touch began decides: the flag
    // stays set and the razor is not picked up.
    f.driver.PointerMove(f.PickPoint(*f.razor));
    f.driver.Step(20);
    EXPECT_TRUE(f.manager->isMouseOnUI);
    EXPECT_FALSE(f.razor->IsSelected());
    EXPECT_EQ(f.pivot->localEulerAngles(), angles);
    EXPECT_EQ(events.Count("select"), 0);

    f.driver.PointerUp(f.PickPoint(*f.razor));
    f.driver.Step();
    EXPECT_EQ(events.Count("deselect"), 1);
}

TEST_F(GameManagerTouch, ADoubleTapFlipsTheToolModelAndAThirdTapWithinTheWindowFlipsAgain) {
    host::SceneObject& model = *f.razor->object().FindChild("Model");
    const host::Vec2 pick = f.PickPoint(*f.razor);
    // Adding 360 before fmod brings a negative angle into the range from 0 to 360: -180 becomes
    // 180, and a full turn of 360 becomes 0.
    auto yaw = [&] { return std::fmod(model.localEulerAngles().y + 360.0f, 360.0f); };

    f.driver.Tap(pick);
    f.driver.Step(3);
    EXPECT_NEAR(yaw(), 0.0f, 0.01f);
    // The tool glides home between taps; it is still under the finger this soon.
    f.driver.Tap(pick);
    f.driver.Step(3);
    EXPECT_NEAR(yaw(), 180.0f, 0.01f);
    // The third tap pairs with the second, so the model turns from 180 back to 0. Starting a new
    // count after each flip would leave it at 180.
    f.driver.Tap(pick);
    f.driver.Step(3);
    EXPECT_NEAR(std::fmod(yaw(), 360.0f), 0.0f, 0.01f);

    // Taps further apart than the window flip nothing.
    f.driver.RunSeconds(1.0f);
    f.driver.Tap(pick);
    // A gap of 0.4 seconds is already too long for a pair, so the model stays at 0.
    f.driver.RunSeconds(0.4f);
    f.driver.Tap(pick);
    f.driver.Step(3);
    EXPECT_NEAR(std::fmod(yaw(), 360.0f), 0.0f, 0.01f);
}

TEST_F(GameManagerTouch, ATutorialRefusesTheFlipBeforeItsStepFiveAndAdvancesFromThereOn) {
    auto& tutorial = f.world.CreateObject("Tutorial").AddComponent<TutorialController>();
    f.driver.Step();
    host::SceneObject& model = *f.razor->object().FindChild("Model");
    const host::Vec2 pick = f.PickPoint(*f.razor);

    // Below step five the double tap is refused. The 30 frames afterwards give a late flip time to
    // show before the angle is read.
    tutorial.tutorialstep = 3;
    f.driver.Tap(pick);
    f.driver.Step(2);
    f.driver.Tap(pick);
    f.driver.Step(30);
    EXPECT_NEAR(model.localEulerAngles().y, 0.0f, 0.01f);
    EXPECT_EQ(tutorial.tutorialstep, 3);

    tutorial.tutorialstep = 5;
    // The pause keeps the refused taps from pairing with the next ones, so the flip below comes
    // from the two new taps.
    f.driver.RunSeconds(1.0f);
    f.driver.Tap(pick);
    f.driver.Step(2);
    f.driver.Tap(pick);
    f.driver.Step(2);
    EXPECT_NEAR(model.localEulerAngles().y, 180.0f, 0.01f);
    EXPECT_EQ(tutorial.tutorialstep, 6);
}

TEST_F(GameManagerTouch, ReleasingAToolAfterItEnabledDoneMovesTheTutorialOnFromStepFour) {
    auto& tutorial = f.world.CreateObject("Tutorial").AddComponent<TutorialController>();
    f.driver.Step();
    tutorial.tutorialstep = 4;
    // A release before anything was touched leaves the tutorial waiting.
    f.Stroke(*f.razor, {host::Vec3(0.14f, 0.0f, f.ToolPlaneZ())});
    EXPECT_EQ(tutorial.tutorialstep, 4);
    // Column 0 belongs to the target, yet cutting it enables Done as well: the button answers to
    // work done, not to a correct result.
    f.Stroke(*f.razor, f.ColumnPath(0, true));
    EXPECT_TRUE(f.done->interactable);
    EXPECT_EQ(tutorial.tutorialstep, 5);
}

TEST_F(GameManagerTouch, SelectingAToolShowsOnlyThatToolAndEmptySlotsAreSkipped) {
    f.Select(BarberFixture::kTrimmer);
    EXPECT_EQ(f.manager->currentActivatedTools, BarberFixture::kTrimmer);
    EXPECT_TRUE(f.trimmer->object().activeSelf());
    EXPECT_FALSE(f.razor->object().activeSelf());

    // An empty slot and an index past the end both leave no tool showing, so the trimmer chosen
    // before is hidden too.
    f.Select(BarberFixture::kEmptySlot);
    f.Select(99);
    for (const auto& tool : f.manager->allTools) {
        // Empty slots hold no object and are passed over.
        if (const host::SceneObject* object = tool.get()) {
            EXPECT_FALSE(object->activeSelf()) << object->name();
        }
    }

    // Picking up after a tool-bar choice puts that choice in the hand.
    f.Select(BarberFixture::kTrimmer);
    f.driver.PointerDown(f.PickPoint(*f.trimmer));
    f.driver.Step();
    EXPECT_EQ(f.manager->currentSelectedTools, Utility::Tool::TRIMMER_1);
}

TEST_F(GameManagerTouch, ThePurchasePopUpOpensUnderItsParentAndPausesTheGame) {
    auto popUp = host::Template::Make("BuyTrimmer", [](host::SceneObject& root) {
        auto& rect = root.AddComponent<host::RectTransform>();
        // The template is authored away from the centre, so the zero position checked below shows
        // that opening the pop-up moves it.
        rect.anchoredPosition = host::Vec2(300.0f, 40.0f);
    });
    f.manager->allPopUp.assign(18, nullptr);
    f.manager->allPopUp[4] = popUp;

    f.manager->ShowBuyPopUp(4);
    EXPECT_TRUE(f.popUpParent->activeSelf());
    ASSERT_EQ(f.popUpParent->childCount(), 1u);
    host::SceneObject& shown = f.popUpParent->child(0);
    EXPECT_EQ(shown.GetComponent<host::RectTransform>()->anchoredPosition, host::Vec2(0.0f));
    EXPECT_EQ(shown.localScale(), host::Vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(f.world.time().timeScale(), 0.0f);
}

TEST_F(GameManagerTouch, AMissingPopUpTemplateOpensNothingAndDoesNotPause) {
    f.manager->allPopUp.assign(3, nullptr);
    // Three ways to have no template: 2 is in the list but null, 4 lies past its three entries,
    // and -1 lies before it. A pause in these cases would stop the game with no pop-up on screen.
    for (int index : {2, 4, -1}) {
        f.manager->ShowBuyPopUp(index);
        EXPECT_FALSE(f.popUpParent->activeSelf()) << index;
        EXPECT_EQ(f.popUpParent->childCount(), 0u) << index;
        EXPECT_EQ(f.world.time().timeScale(), 1.0f) << index;
    }
}

TEST_F(GameManagerTouch, BuyingRelaysTheToolNameAndToolBarButtonsBecomeInteractable) {
    std::vector<std::string> bought;
    f.manager->OnCompletePurchaseTool.Add(this,
                                          [&](const std::string& name) { bought.push_back(name); });
    f.manager->BuyTool("RAZOR_2");
    EXPECT_EQ(bought, (std::vector<std::string>{"RAZOR_2"}));

    f.done->interactable = false;
    // The null entry stands for a button that was not set; it must be skipped without stopping the
    // others.
    f.manager->alltoolButton = {f.done, nullptr};
    f.manager->AllUitoolsDeactivate();
    EXPECT_TRUE(f.done->interactable);
}

}  // namespace
