// Every scene the game loads, built a slice a frame as the web game builds it, is the scene a
// build in one go makes, and no slice does more than a small share of the work.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/Content.h"
#include "content/scenes/GameplaySceneTable.h"
#include "core/Utility.h"
#include "host/Component.h"
#include "host/Image.h"
#include "host/Resources.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/Sprite.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "levels/Task.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

std::vector<std::string> Scenes() {
    std::vector<std::string> scenes = {Utility::MAIN_MENU,  Utility::LEVEL_SELECTION,
                                       Utility::SHOP,       Utility::LEVEL_TASK,
                                       Utility::TASK_COMPLETE, Utility::ANIMATION,
                                       Utility::WELLDONE_SCENE};
    for (const GameplaySceneRow& row : GameplaySceneTable::All()) scenes.push_back(row.name);
    return scenes;
}

// The tree as a text: each object's name, flag, tag, layer, placement and components.
void Describe(const host::SceneObject& o, int depth, std::string& out) {
    const host::Vec3 p = o.localPosition(), s = o.localScale();
    const host::Quat q = o.localRotation();
    char place[160];
    std::snprintf(place, sizeof place, " %.4f,%.4f,%.4f %.4f,%.4f,%.4f,%.4f %.4f,%.4f,%.4f", p.x,
                  p.y, p.z, q.w, q.x, q.y, q.z, s.x, s.y, s.z);
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + o.name() +
           (o.activeSelf() ? "" : " (off)") + " #" + o.tag() + " L" + std::to_string(o.layer()) +
           place;
    for (const host::Component* c : o.GetComponents<host::Component>())
        out += std::string(" ") + typeid(*c).name();
    out += '\n';
    for (const auto& child : o.children()) Describe(*child, depth + 1, out);
}

std::string Describe(const host::Scene& scene) {
    std::string out;
    for (const auto& r : scene.roots()) Describe(*r, 0, out);
    return out;
}

size_t Count(const host::SceneObject& o) {
    size_t n = 1;
    for (const auto& child : o.children()) n += Count(*child);
    return n;
}

size_t Count(const host::Scene* scene) {
    size_t n = 0;
    if (scene)
        for (const auto& r : scene->roots()) n += Count(*r);
    return n;
}

// The game from its first scene, on level 3 (a level with every kind of task screen).
struct Game {
    host::World world;
    headless::HeadlessDriver driver{world};
    Game() {
        world.settings().KeepInMemory();
        content::Install(world);
        world.LoadSceneNow(content::kFirstScene);
        driver.Step(5);
        LevelController::instance->LevelButtonClicked(3);
    }
};

// What one slice may do at most: objects made (a beard of pieces, instanced from its style in
// one go, is the largest part) and resources made (painted, generated), the costly kind.
constexpr size_t kObjectsPerSlice = 320;
constexpr size_t kResourcesPerSlice = 8;

}  // namespace

TEST(SlicedBuild, EverySceneBuiltInSlicesIsTheSceneBuiltInOneGoAndEachSliceIsSmall) {
    std::map<std::string, std::string> whole;
    {
        Game game;
        for (const std::string& scene : Scenes()) {
            game.world.LoadSceneNow(scene);
            whole[scene] = Describe(*game.world.activeScene());
        }
    }
    Game game;
    game.world.SetSlicedBuilds(true);
    for (const std::string& scene : Scenes()) {
        SCOPED_TRACE(scene);
        game.world.LoadScene(scene);
        // A slice a frame, the first in the frame of the request.
        int slices = 0;
        size_t objects = 0;
        const host::Scene* building = nullptr;
        do {
            const size_t resources = game.world.resources().registrations();
            game.driver.Step();
            ++slices;
            building = game.world.sceneUnderWay();
            const size_t now = Count(building ? building : game.world.activeScene());
            EXPECT_LE(now - objects, kObjectsPerSlice) << "objects made in slice " << slices;
            EXPECT_LE(game.world.resources().registrations() - resources, kResourcesPerSlice)
                << "resources made in slice " << slices;
            objects = now;
        } while (building && slices < 100);
        ASSERT_EQ(game.world.activeSceneName(), scene);
        EXPECT_GE(slices, 2);
        EXPECT_EQ(Describe(*game.world.activeScene()), whole[scene]);
    }
}

// The task list's cards wear their goal pictures while the list is still being built, so that
// the backend can paint them behind the loading curtain instead of in the list's first frame.
TEST(SlicedBuild, TheTaskListsCardsWearTheirGoalPicturesBeforeTheListComesAlive) {
    Game game;
    game.world.SetSlicedBuilds(true);
    game.world.LoadScene(Utility::LEVEL_TASK);
    const auto& task = *LevelController::instance->currentLevelObjective->allTask.front();
    const auto goal = game.world.resources().Load<host::Sprite>(task.taskSpriteName);
    ASSERT_TRUE(goal);
    bool worn = false;
    for (int frame = 0; frame < 100 && !worn; ++frame) {
        game.driver.Step();
        const host::Scene* building = game.world.sceneUnderWay();
        if (!building) break;
        std::vector<host::Image*> images;
        for (const auto& root : building->roots()) root->GetComponentsInChildren(images, true);
        for (const host::Image* image : images) worn |= image->sprite == goal;
    }
    EXPECT_TRUE(worn);
}
