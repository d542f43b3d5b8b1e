/*
 * On the first frame the man's object is switched off when the level has too few tasks for a
 * second customer. The stored face is then put on, except in the level that keeps its scene faces.
 */
#include "presentation/NewsPaperManFace.h"

#include "core/TaskType.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "presentation/FaceMaterial.h"

void NewsPaperManFace::OnFirstFrame() {
    Secondpersonshown();
    if (!FaceMaterial::KeepsSceneFaces()) CahngeMaterial();
}

void NewsPaperManFace::Secondpersonshown() {
    const LevelController* levels = LevelController::instance.get();
    const size_t tasks =
        levels && levels->currentLevelObjective ? levels->currentLevelObjective->allTask.size() : 0;
    const bool washing =
        levels && levels->currentTask && levels->currentTask->taskType == TaskType::BeardWash;
    // No level or no tasks also hides him. With three or more tasks he is left as the scene has
    // him, even during a wash, and nothing here switches him back on.
    if (tasks < 2 || (tasks == 2 && washing)) {
        if (host::SceneObject* man = manNewspaper.get()) man->SetActive(false);
    }
}

void NewsPaperManFace::CahngeMaterial() {
    // He only reads the key: moving it on is the customer's job.
    FaceMaterial::Wear(object(), eyeRederer.get(),
                       FaceMaterial::Load(world(), FaceMaterial::StoredFace(world())));
}
