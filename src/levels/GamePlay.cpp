/*
 * Runs a task on screen from the end of the camera approach to the switch to the results scene.
 * Enabling it subscribes to two controllers: the camera's completion opens the play panel and
 * starts the timer, the beard wash's completion ends the task. The outcome goes into the level
 * controller's current task, and the snapshot into the scene manager. Pausing rests on the world's
 * time scale, which the back key handling also reads to tell whether something else has stopped
 * play.
 */
#include "levels/GamePlay.h"

#include "core/GameManager.h"
#include "core/TaskScoring.h"
#include "core/Utility.h"
#include "host/AnimationController.h"
#include "host/Image.h"
#include "host/Input.h"
#include "host/PublisherSdk.h"
#include "host/Resources.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/ScreenCapture.h"
#include "host/SettingsStore.h"
#include "host/Sprite.h"
#include "host/Text.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "levels/Timer.h"
#include "menus/SceneManagement.h"
#include "menus/SoundController.h"
#include "presentation/TutorialController.h"
#include "tools/HairToolController.h"
#include "tools/ToolController.h"

void GamePlay::OnCreate() {
    world().settings().SetString(Utility::LAST_STATE, Utility::GAME_PLAY);
}

void GamePlay::OnEnable() {
    // Each controller is looked up only at this moment; one whose instance is null now stays
    // unsubscribed until the next enable.
    if (GameManager* manager = GameManager::instance.get())
        subscriptions_.Add(
            manager->OnCompleteDollyCamera.Subscribe(this, &GamePlay::ActivateUiPanel));
    if (ToolController* wash = ToolController::instance.get())
        subscriptions_.Add(wash->OnCompleteBeardWash.Subscribe(this, &GamePlay::CompleteTask));
}

void GamePlay::OnDisable() {
    subscriptions_.EndAll();
}

void GamePlay::OnFirstFrame() {
    LevelController* levels = LevelController::instance.get();
    if (!levels || !levels->currentTask) return;
    if (levelNoText) levelNoText->text = levels->GetLevelNumber();
    levels->currentTaskSprite =
        world().resources().Load<host::Sprite>(levels->currentTask->taskSpriteName);
    if (taskImage) taskImage->sprite = levels->currentTaskSprite;
}

void GamePlay::OnFrame() {
    // The device's back key pauses a task and, pressed again, resumes it. It is left alone
    // before the play panel shows, behind any other pause (a pop-up, time up) and while the
    // shop lies over the task, whose own back button takes it.
    if (!world().Get<host::Input>().backKeyWentDown()) return;
    // This test must come before the time scale test below: pausing sets the scale to 0, so the
    // other order would swallow the press meant to resume.
    if (pausePanel && pausePanel->activeSelf()) {
        ResumeButtonClicked();
        return;
    }
    const bool playing = gamePlayPanel && gamePlayPanel->activeInHierarchy();
    if (!playing || world().time().timeScale() == 0.0f || world().FindLoadedScene(Utility::SHOP))
        return;
    PauseButtonClicked();
}

void GamePlay::ClickSound() const {
    if (SoundController::instance) SoundController::instance->ButtonClickAudio();
}

void GamePlay::ActivateUiPanel() {
    if (gamePlayPanel) gamePlayPanel->SetActive(true);
    LevelController* levels = LevelController::instance.get();
    if (!levels || !levels->currentTask) return;
    // The free mode flag is used up here: this activation leaves the timer unstarted, and a later
    // one starts it unless the flag is set again.
    if (levels->freemode) {
        levels->freemode = false;
        host::SettingsStore& store = world().settings();
        // A missing setting reads as 0, meaning not yet shown; the 1 stored below keeps the free
        // mode tutorial from opening again.
        if (store.GetInt(Utility::FreeMode1stTime, 0) == 0) {
            if (tutorialFreeModePanel) tutorialFreeModePanel->SetActive(true);
            store.SetInt(Utility::FreeMode1stTime, 1);
        }
    } else if (timeScript) {
        timeScript->StartTimer(levels->currentTask->totalTime);
    }
    // Without an objective the level counts as 0, which matches neither tutorial level.
    const int level =
        levels->currentLevelObjective ? levels->currentLevelObjective->levelNumber : 0;
    if ((level == 1 || level == 5) && tutorialPanel) tutorialPanel->SetActive(true);
}

// Shows one tool and hides the others. An index outside the list, such as -1, hides them all, yet
// is still recorded in the game manager.
void GamePlay::SelectTool(int index) {
    if (GameManager::instance) GameManager::instance->currentActivatedTools = index;
    for (auto& t : allTools)
        if (t) t->SetActive(false);
    if (index >= 0 && index < static_cast<int>(allTools.size()) &&
        allTools[static_cast<size_t>(index)])
        allTools[static_cast<size_t>(index)]->SetActive(true);
}

void GamePlay::CloseColorPanel() {
    if (colorChoosePanel) {
        if (auto* anim = colorChoosePanel->GetComponent<host::AnimationController>())
            anim->SetTrigger("ColorPanelClose");
    }
    StartRoutine(CloseColorCoroutine());
}

// Leaves 0.3 seconds for the closing animation before hiding the panel, and checks the reference
// again because the wait spans frames.
host::Routine GamePlay::CloseColorCoroutine() {
    co_await host::WaitSeconds{0.3f};
    if (colorChoosePanel) colorChoosePanel->SetActive(false);
}

void GamePlay::CompleteTask() {
    world().time().SetTimeScale(1.0f);
    // The timer stops before its remaining time is read below. With a total of 90 and 30 left, the
    // time taken is 60; without a timer it is the full total.
    if (timeScript) timeScript->StopTimer();
    ClickSound();
    if (SoundController::instance) SoundController::instance->TimerSound(false);
    LevelController* levels = LevelController::instance.get();
    if (levels && levels->currentTask) {
        levels->currentTask->timeTaken =
            levels->currentTask->totalTime - (timeScript ? timeScript->timeLeft : 0.0f);
        // Without a hair tool controller the game manager finishes the task itself; with one, the
        // percentage and status are recorded here and the tools then disabled.
        if (!HairToolController::instance) {
            if (GameManager::instance) GameManager::instance->TaskCompleted();
        } else {
            const TaskScoring::Result r = CurrentResult();
            levels->currentTask->percentageDone = r.percentageDone;
            levels->UpdateTaskStatus(r.status);
            if (GameManager::instance) GameManager::instance->DisableAllTool();
        }
    }
    // The world runs end-of-frame routines before scene loads, so the snapshot can still capture
    // this scene before the results replace it.
    StartRoutine(TakeSnapShot());
    if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::TASK_COMPLETE);
}

TaskScoring::Result GamePlay::CurrentResult() const {
    // The hair tools take precedence when both controllers exist; with neither, the result is a
    // default one.
    if (const HairToolController* hair = HairToolController::instance.get())
        return TaskScoring::HairToolCompleted(hair->CalculatingResult());
    if (const GameManager* manager = GameManager::instance.get()) return manager->Score();
    return {};
}

host::Routine GamePlay::TakeSnapShot() {
    if (timeScript && timeScript->timeUpPanel) timeScript->timeUpPanel->SetActive(false);
    // The photo is of the customer alone: the whole interface the play panel sits in goes.
    if (gamePlayPanel) {
        // Climbs to the root object, since hiding only the play panel would leave its siblings in
        // the picture.
        host::SceneObject* top = gamePlayPanel.get();
        while (top->parent()) top = top->parent();
        top->SetActive(false);
    }
    // End-of-frame routines follow drawing, so the capture reads a frame drawn after the interface
    // was hidden.
    co_await host::EndOfFrame{};
    const host::Screen& screen = world().Get<host::Screen>();
    auto texture =
        world().Get<host::ScreenCapture>().CaptureScreen(screen.width(), screen.height());
    if (SceneManagement::instance)
        SceneManagement::instance->screenShotImage = host::Sprite::FromTexture(texture);
}

void GamePlay::PauseButtonClicked() {
    ClickSound();
    if (pausePanel) pausePanel->SetActive(true);
    world().time().SetTimeScale(0.0f);
    world().Get<host::PublisherServices>().sdk().ShowInterstitial();
}

void GamePlay::ResumeButtonClicked() {
    ClickSound();
    world().time().SetTimeScale(1.0f);
    if (pausePanel) pausePanel->SetActive(false);
}

void GamePlay::MenuButtonClicked() {
    ClickSound();
    world().time().SetTimeScale(1.0f);
    if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::MAIN_MENU);
}

void GamePlay::RestartButtonClicked() {
    ClickSound();
    // The time scale belongs to the world's clock, not to the scene, so the 0 set by pausing is
    // undone before leaving.
    world().time().SetTimeScale(1.0f);
    if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::GAME_PLAY);
}

void GamePlay::TaskPanelClicked() {
    if (isTaskPanelAnimPlaying) return;
    // The zoom flag still holds the old state here and flips only when the animation completes.
    // From zoomed out, a click sends 1 and completion sets the flag; the next click sends 0 and
    // completion clears it. Clicks in between are ignored.
    if (taskPanel) taskPanel->SetInteger("ZoomAmount", isTaskPanelZoomedIn ? 0 : 1);
    isTaskPanelAnimPlaying = true;
    if (taskPanelOverlay) taskPanelOverlay->SetActive(true);
    if (TutorialController* tutorial = TutorialController::instance.get()) {
        const int step = tutorial->tutorialstep;
        if (step == 1 || step == 11 || step == 12) tutorial->TaskTutorials();
    }
}

void GamePlay::TaskPanelAnimComplete() {
    isTaskPanelAnimPlaying = false;
    isTaskPanelZoomedIn = !isTaskPanelZoomedIn;
    // The overlay came on at the click in both directions; it stays on after zooming in and goes
    // off after zooming out.
    if (taskPanelOverlay) taskPanelOverlay->SetActive(isTaskPanelZoomedIn);
}
