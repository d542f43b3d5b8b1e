/*
 * On the first frame the level number picks one of two resource paths, and the model found there
 * is instantiated under this object. If it cannot be loaded, a log line is written and the game
 * manager's reference stays as it was.
 */
#include "presentation/LoadHair.h"

#include "core/GameManager.h"
#include "host/SceneObject.h"
#include "host/Template.h"
#include "host/World.h"
#include "levels/LevelController.h"

bool LoadHair::UsesSecondModel(int level) {
    return level == 7 || level == 19 || level == 20 || level == 23;
}

void LoadHair::OnFirstFrame() {
    SelectHairTypes();
}

void LoadHair::SelectHairTypes() {
    const LevelController* levels = LevelController::instance.get();
    // Level 0 stands for no current level and leads to pathForOtherTask.
    const int level =
        levels && levels->currentLevelObjective ? levels->currentLevelObjective->levelNumber : 0;
    const std::string& path = UsesSecondModel(level) ? pathForTask2 : pathForOtherTask;
    const auto model = world().resources().Load<host::Template>(path);
    if (!model) {
        world().log().Write("No hair model at " + path);
        return;
    }
    host::SceneObject& hair = world().Instantiate(*model).root();
    // The model is authored in the head's space, which is this object's.
    hair.SetParent(&object(), false);
    if (GameManager* manager = GameManager::instance.get()) manager->beardParent = &hair;
}
