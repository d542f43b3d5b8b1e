/*
 * Counts timeLeft down while canStart is set. StartTimer arms it, and StopTimer halts it with the
 * remaining time kept. OnFrame shows the time, gives one warning and ends the game at zero.
 */
#include "levels/Timer.h"

#include "core/GameManager.h"
#include "host/AnimationController.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"
#include "levels/ClockText.h"
#include "menus/SoundController.h"
#include "presentation/TutorialController.h"

void Timer::StartTimer(float totalTime) {
    timeLeft = totalTime;
    canStart = true;
}

void Timer::StopTimer() { canStart = false; }

void Timer::OnFrame() {
    // After the end timeLeft is no longer above zero, so the end steps run once per start.
    if (!canStart || !(timeLeft > 0.0f)) return;
    timeLeft -= world().time().deltaTime();
    if (timerText) timerText->text = ClockText::Format(timeLeft, ":");
    // This test stands before the end test: a single long frame that crosses both marks turns the
    // warning sound on and then off again.
    if (timeLeft <= 15.0f && !playAnimOnce) {
        if (SoundController::instance) SoundController::instance->TimerSound(true);
        if (timeUpAnim) timeUpAnim->SetBool("TimeUp", true);
        playAnimOnce = true;
    }
    if (timeLeft <= 0.0f) {
        if (SoundController::instance) {
            SoundController::instance->TimerSound(false);
            SoundController::instance->StopAudioSourceForSound(false);
        }
        world().log().Write("GameOver");
        canStart = false;
        if (timeUpPanel) timeUpPanel->SetActive(true);
        if (TutorialController::instance) TutorialController::instance->object().SetActive(false);
        world().time().SetTimeScale(0.0f);
        if (GameManager::instance) GameManager::instance->currentSelectedTools = Utility::Tool::NONE;
    }
}
