// Every cut of the 40 levels, beard or hair, in the scene the task list sends it to: the
// customer must wear the beard or hair its target was written on, or the target names pieces
// that are not there, no cut can match it and its goal picture shows another head. (Washes
// rebuild the beard the cut before them left.)
#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "content/scenes/GameplaySceneTable.h"
#include "content/levels/LevelTable.h"
#include "content/look/StyleCatalog.h"
#include "core/GameManager.h"
#include "host/Material.h"
#include "host/Resources.h"
#include "tools/Trimmer.h"
#include "core/TaskType.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/GameplayScene.h"
#include "levels/LevelController.h"
#include "platform/headless/HeadlessDriver.h"

TEST(CustomerBeard, EveryCutTargetNamesOnlyPiecesOfTheBeardOrHairTheCustomerWears) {
    host::World world;
    headless::HeadlessDriver driver(world);
    content::Install(world);
    host::SceneObject& services = world.CreateObject("Services");
    world.KeepAlive(services);
    auto& levels = services.AddComponent<LevelController>();
    levels.allLevelObjective = LevelTable::Load(world);
    ASSERT_FALSE(levels.allLevelObjective.empty());

    int checked = 0;
    for (const auto& level : levels.allLevelObjective) {
        for (size_t i = 0; i < level->allTask.size(); ++i) {
            const TaskType type = level->allTask[i]->taskType;
            if (type == TaskType::BeardWash) continue;
            levels.currentLevelObjective = std::make_shared<LevelObjective>(level->DeepCopy());
            levels.taskCounter = static_cast<int>(i);
            levels.currentTask = levels.currentLevelObjective->allTask[i];
            const std::string scene = GameplayScene::For(level->levelNumber, type, type);
            SCOPED_TRACE("level " + std::to_string(level->levelNumber) + " " +
                         TaskTypeName(type) + " in " + scene);
            ASSERT_NE(GameplaySceneTable::Find(scene), nullptr);
            world.LoadSceneNow(scene);
            driver.Step();
            const GameManager* manager = GameManager::instance.get();
            ASSERT_NE(manager, nullptr);
            std::set<std::string> worn;
            for (const auto& piece : *manager->allBeard) worn.insert(piece->name);
            ASSERT_FALSE(worn.empty());
            int missing = 0;
            for (const auto& wanted : *manager->taskBeard) missing += worn.count(wanted->name) == 0;
            EXPECT_EQ(missing, 0) << "of " << manager->taskBeard->size() << " target pieces";
            // A trim leaves the short piece the target and its picture were drawn with.
            const content::PieceStyle* style =
                content::StyleCatalog::Find(manager->beardParent->name());
            ASSERT_NE(style, nullptr) << manager->beardParent->name();
            const auto trimmed = world.resources().Load<host::Material>(style->shortMaterial);
            for (const auto& tool : manager->allTools) {
                const Trimmer* trimmer = tool ? tool->GetComponent<Trimmer>() : nullptr;
                if (!trimmer) continue;
                EXPECT_EQ(trimmer->mat, trimmed) << tool->name();
            }
            ++checked;
        }
    }
    // Every cut and hair task of the table, none skipped.
    EXPECT_GT(checked, 0);
}
