/*
 * These tests build a tool bar with eight pages and two arrows, and page through it with taps.
 * They check where the bar opens and what happens when it comes to rest on certain pages: page 3
 * advances a waiting tutorial and page 7 closes the free-mode explanation. Both tutorial objects
 * are reached through their static instances, and the bar must also work when they have been
 * destroyed.
 */
#include <gtest/gtest.h>

#include "core/Utility.h"
#include "menus/ScrollController.h"
#include "presentation/TutorialController.h"
#include "presentation/TutorialFreeMode.h"
#include "support/MenuFixture.h"

namespace {

// Distance between neighbouring pages, used both to build the bar and to compute where it should
// rest.
constexpr float kStep = 300.0f;

// A gameplay screen's tool bar: eight pages of tools behind two arrows, with the guided
// tutorial and the free-mode explanation panel present.
class ScrollControllerTest : public MenuFixture {
protected:
    ScrollControllerTest() {
        StartServices();
        world.RegisterScene("Bar", [](host::Scene& scene, host::World&) {
            host::SceneObject& canvas = MakeCanvas(scene);
            host::SceneObject& strip = Element(canvas, "Tools", {0, -400}, {kStep, 200});
            auto& bar = canvas.AddComponent<ScrollController>();
            bar.parent = strip.GetComponent<host::RectTransform>();
            // Eight items make pages 0 to 7, so page 7 is the one where the right arrow goes dead.
            bar.noOfItems = 8;
            bar.gapBetweenChilds = kStep;
            bar.scrollSpeed = 1000.0f;
            host::Button& left = MakeButton(canvas, "Left", {-400, -400}, {80, 80});
            host::Button& right = MakeButton(canvas, "Right", {400, -400}, {80, 80});
            // Both arrows share one handler, and the text passed to it gives the direction.
            left.onClick.Add(&bar, [&bar] { bar.ArrowButtonClicked("Left"); });
            right.onClick.Add(&bar, [&bar] { bar.ArrowButtonClicked("Right"); });
            bar.LeftArrow = &left;
            bar.rightArrow = &right;
            auto& tutorial = canvas.CreateChild("Tutorial").AddComponent<TutorialController>();
            for (int i = 0; i < 6; ++i)
                tutorial.gamePalyButtons.emplace_back(
                    &canvas.CreateChild("Overlay" + std::to_string(i)));
            host::SceneObject& explain = canvas.CreateChild("FreeModeExplanation");
            explain.AddComponent<TutorialFreeMode>();
        });
        world.LoadSceneNow("Bar");
        driver.Step(2);
    }
    ScrollController& bar() { return FindComponent<ScrollController>("Canvas"); }
    TutorialController& tutorial() { return Live(TutorialController::instance); }
    // Turns to the right only, and does nothing if the bar is already at or past the page. Each
    // tap gets half a second to come to rest, because a press during a slide would be lost. Never
    // ask for a page above 7: the counter could not reach it and the loop would not end.
    void TurnTo(int page) {
        while (bar().counter < page) {
            Tap(Find("Right"));
            driver.RunSeconds(0.5f);
        }
    }
};

TEST_F(ScrollControllerTest, OpensOnTheFirstPageWhateverTheFurthestLevel) {
    // On the level selection screen a furthest level of 35 opens page 3. Here it must have no
    // influence, so the scene is loaded again after the setting is written.
    world.settings().SetInt(Utility::LAST_UNLOCKED_LEVEL, 35);
    world.LoadSceneNow("Bar");
    driver.Step(2);
    EXPECT_EQ(bar().counter, 0);
    EXPECT_EQ(FindComponent<host::RectTransform>("Tools").anchoredPosition.x, 0.0f);
    EXPECT_FALSE(FindComponent<host::Button>("Left").interactable);
    EXPECT_TRUE(FindComponent<host::Button>("Right").interactable);
}

TEST_F(ScrollControllerTest, RestingOnPageThreeMovesTheWaitingTutorialOn) {
    tutorial().tutorialstep = 13;
    TurnTo(2);
    // Resting on page 2 must not advance the step; only page 3 does.
    EXPECT_EQ(tutorial().tutorialstep, 13);
    TurnTo(3);
    EXPECT_EQ(tutorial().tutorialstep, 14);
    // Only once, and only at rest: passing page 3 again with the step moved on does nothing.
    TurnTo(4);
    Tap(Find("Left"));
    driver.RunSeconds(0.5f);
    EXPECT_EQ(bar().counter, 3);
    EXPECT_EQ(tutorial().tutorialstep, 14);
}

TEST_F(ScrollControllerTest, TutorialAtAnotherStepIsLeftAlone) {
    // Page 3 advances the tutorial only from step 13, so step 12 must come through unchanged.
    tutorial().tutorialstep = 12;
    TurnTo(3);
    EXPECT_EQ(tutorial().tutorialstep, 12);
}

TEST_F(ScrollControllerTest, RestingOnPageSevenClosesTheFreeModeExplanation) {
    // Taken before scrolling and used again afterwards: closing switches the object off but does
    // not destroy it.
    host::SceneObject& explain = Live(TutorialFreeMode::instance).object();
    TurnTo(6);
    EXPECT_TRUE(explain.activeSelf());
    TurnTo(7);
    EXPECT_FALSE(explain.activeSelf());
    EXPECT_FALSE(FindComponent<host::Button>("Right").interactable);
}

TEST_F(ScrollControllerTest, WithoutTutorialsScrollingStillWorks) {
    world.Destroy(tutorial().object());
    world.Destroy(Live(TutorialFreeMode::instance).object());
    // Gives the world a frame to carry out the removals before the bar is used.
    driver.Step();
    TurnTo(7);
    EXPECT_EQ(bar().counter, 7);
    // Page 7 rests at -7 * 300 = -2100, which shows that pages 3 and 7 were passed without either
    // tutorial object.
    EXPECT_NEAR(FindComponent<host::RectTransform>("Tools").anchoredPosition.x, -7 * kStep, 0.005f);
}

}  // namespace
