// The task list as the player meets it: each card names what its task asks for and shows the
// goal picture that task is played and scored against, the same one the task shows in play.
#include <string>
#include <vector>

#include "ScriptedPlay.h"
#include "core/TaskType.h"
#include "core/Utility.h"
#include "host/Image.h"
#include "host/RectTransform.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/Sprite.h"
#include "host/Text.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"

namespace {

struct Card {
    int level;
    TaskType type;
    const char* title;
};

class TaskListPlaythrough : public ScriptedPlay {
protected:
    bool Settled(const std::string& scene) const {
        const SceneManagement* loader = SceneManagement::instance.get();
        const host::Image* curtain = loader ? loader->fadeImage.get() : nullptr;
        return world.activeSceneName() == scene && curtain && !curtain->object().activeSelf();
    }
    bool WaitFor(const std::string& scene) {
        return driver.RunUntil([&] { return Settled(scene); }, 60 * 60);
    }
    void Tap(const std::string& name) {
        host::SceneObject* element = world.FindObject(name);
        ASSERT_NE(element, nullptr) << name;
        driver.Tap(element->GetComponent<host::RectTransform>()->screenRect().center());
        driver.Step(3);
    }
    std::shared_ptr<host::Sprite> Goal(int level, TaskType type) {
        const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
        return world.resources().Load<host::Sprite>("GoalPictures/L" + number + "_" +
                                                    TaskTypeName(type));
    }
};

TEST_F(TaskListPlaythrough, EachCardNamesItsTaskAndShowsTheGoalItIsPlayedAgainst) {
    const Card cards[] = {
        {1, TaskType::BeardCut, "剃光胡子"},         {3, TaskType::BeardCut, "只留小胡子"},
        {3, TaskType::BeardWash, "清洗胡子"},        {5, TaskType::BeardCut, "胡子剪短"},
        {8, TaskType::HairCut, "头发剪短"},          {30, TaskType::HairCut, "两侧和后面剪短"},
        {36, TaskType::HairCut, "剃光头"},
        // Both of level 10's tasks cut the hair short; the second card says it is one more.
        {10, TaskType::BeardCut, "头发剪短"},        {10, TaskType::HairCut, "再来一位:头发剪短"},
    };
    for (const Card& card : cards) {
        SCOPED_TRACE("level " + std::to_string(card.level) + " " + TaskTypeName(card.type));
        store().SetInt(Utility::LEVEL_NUMBER + std::to_string(card.level), 1);
        store().SetInt(Utility::LAST_UNLOCKED_LEVEL, card.level);
        world.LoadSceneNow("LevelSelection");
        ASSERT_TRUE(WaitFor("LevelSelection"));
        // The strip slides to the page of the last level opened.
        driver.RunSeconds(1.0f);
        Tap(std::to_string(card.level));
        ASSERT_TRUE(WaitFor("LevelTask"));
        host::SceneObject* panel = world.FindObject("Task_" + TaskTypeName(card.type));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->FindDescendant("Title")->GetComponent<host::Text>()->text, card.title);
        const auto goal = Goal(card.level, card.type);
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(panel->FindDescendant("Customer")->GetComponent<host::Image>()->sprite, goal);
        if (LevelController::instance->currentTask->taskType == card.type) {
            // The goal of the task to play next is the picture that task shows in play.
            Tap("NextButton");
            ASSERT_TRUE(WaitFor(Utility::GAME_PLAY));
            driver.Step(2);
            EXPECT_EQ(world.FindObject("TaskImage")->GetComponent<host::Image>()->sprite, goal);
        }
    }
}

}  // namespace
