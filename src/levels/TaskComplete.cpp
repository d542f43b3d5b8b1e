/*
 * Shows the result of the current task and settles its coins. OnFirstFrame loads the balance and
 * calls SetParameter, which hands the task's status to EnableDisableComponent. From there a fresh
 * result runs MoveAccuracy, TimerAnim, CoinAnim and MoveCoinAnim, one starting the next, and the
 * last pays and turns the buttons back on. A return from the shop skips the chain, so the payout
 * is not repeated. The level and task come from the shared LevelController, and the balance is
 * kept in both totalCoin and the settings.
 */
#include "levels/TaskComplete.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/CoinMath.h"
#include "core/Utility.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/PublisherSdk.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/Screen.h"
#include "host/SettingsStore.h"
#include "host/Text.h"
#include "host/World.h"
#include "host/Texts.h"
#include "levels/ClockText.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"
#include "menus/SoundController.h"

namespace {

const host::Vec3 kCoinFlightEnd{60.0f, 40.0f, 0.0f};

std::string TwoDigits(long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02ld", v);
    return buf;
}

}  // namespace

void TaskComplete::TotalCoin(int value) {
    totalCoin = value;
    if (totalCoinText) totalCoinText->text = std::to_string(value);
    world().settings().SetInt(Utility::COIN, value);
}

void TaskComplete::OnEnable() { mLevelController = LevelController::instance; }

void TaskComplete::OnFirstFrame() {
    const host::Screen& screen = world().Get<host::Screen>();
    if (screenShotImage) {
        // The photo has the screen's shape and fills its frame's width, or on a screen
        // taller than 16:9 (a tablet) its height, so it never covers the title above it.
        constexpr float kWidth = 852.0f;
        constexpr float kMostHeight = 480.0f;
        // At 16:9 the height is 852 / 1.78, about 479, which fits, so the width is filled. At 4:3
        // it would be 639, so the height is held at 480 and the width becomes 640.
        const float aspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
        if (auto* rect = screenShotImage->object().GetComponent<host::RectTransform>())
            rect->SetSize(kWidth / aspect <= kMostHeight
                              ? host::Vec2(kWidth, kWidth / aspect)
                              : host::Vec2(kMostHeight * aspect, kMostHeight));
        if (SceneManagement::instance) screenShotImage->sprite = SceneManagement::instance->screenShotImage;
    }
    // The balance must be loaded before any payout, because MoveCoinAnim adds to totalCoin and not
    // to the stored value. The buttons must go off before SetParameter, which turns them on again
    // at once after a visit to the shop.
    TotalCoin(world().settings().GetInt(Utility::COIN, 0));
    EnableDownPanel(false);
    SetParameter();
}

void TaskComplete::SetParameter() {
    if (!mLevelController || !mLevelController->currentTask) return;
    if (levelNoText) levelNoText->text = mLevelController->GetLevelNumber();
    if (taskImage) taskImage->sprite = mLevelController->currentTaskSprite;
    const auto type = static_cast<size_t>(mLevelController->currentTask->taskType);
    if (taskDefaultFaceImage && type < defaultFace.size()) taskDefaultFaceImage->sprite = defaultFace[type];
    EnableDisableComponent(mLevelController->currentTask->status);
}

void TaskComplete::EnableDisableComponent(const std::string& status) {
    SoundController* sound = SoundController::instance.get();
    if (status == Utility::COMPLETE) {
        if (sound) sound->WinPlaySoud();
        if (nextButton) nextButton->SetActive(true);
        if (coinEarnedObj) coinEarnedObj->SetActive(true);
        if (taskStatusText) taskStatusText->text = world().Get<host::Texts>()("任务完成");
        // This also runs on a return from the shop, where it only repeats the same unlock.
        if (mLevelController) mLevelController->CheckLevelComplete();
    } else {
        if (sound) sound->looseplaysound();
        if (nextButton) nextButton->SetActive(false);
        if (taskStatusText) taskStatusText->text = world().Get<host::Texts>()("任务失败");
        if (coinearnedButtonText) coinearnedButtonText->text = world().Get<host::Texts>()("失去金币");
    }
    const bool fromShop = SceneManagement::instance && SceneManagement::instance->lastState == Utility::SHOP;
    if (!fromShop)
        StartRoutine(MoveAccuracy(mLevelController->currentTask->percentageDone));
    else
        SetValueWithNoAnimation();
}

void TaskComplete::ShowAccuracy(float fill) {
    if (accuracyImage) accuracyImage->SetFillAmount(fill);
    // The text uses the fill the image reports back, so number and bar agree; 0.87 reads "87 %"
    // and 0.05 reads "05 %".
    const float shown = accuracyImage ? accuracyImage->fillAmount() : fill;
    if (accuracyText) accuracyText->text = TwoDigits(std::lround(shown * 100.0f)) + " %";
}

void TaskComplete::EnableDownPanel(bool on) {
    for (auto& b : downPanelButtons)
        if (b) b->interactable = on;
}

bool TaskComplete::CurrentTaskPassed() const {
    return mLevelController && mLevelController->currentTask &&
           mLevelController->currentTask->status == Utility::COMPLETE;
}

void TaskComplete::SetValueWithNoAnimation() {
    const Task& t = *mLevelController->currentTask;
    ShowAccuracy(t.percentageDone);
    if (timeTaken) timeTaken->text = ClockText::Format(t.timeTaken, " : ");
    if (CurrentTaskPassed() && coinEarned) coinEarned->text = std::to_string(EarnedCoin());
    EnableDownPanel(true);
}

host::Routine TaskComplete::MoveAccuracy(float accuracy) {
    float c = 0.0f;
    // Steps by 0.05 a frame. A result of 0.87 leaves the loop after 85 %, so the exact value is
    // set once more below.
    while (c <= accuracy) {
        ShowAccuracy(c);
        c += 0.05f;
        co_await host::NextFrame{};
    }
    ShowAccuracy(accuracy);
    StartRoutine(TimerAnim(mLevelController->currentTask->timeTaken));
}

host::Routine TaskComplete::TimerAnim(float seconds) {
    float s = 0.0f;
    while (s < seconds) {
        // Each frame adds a matching share of the total, so the count lasts about one second for a
        // short or a long time: 90 seconds at 60 frames a second grows by 1.5 a frame. The last
        // step may overshoot, hence the exact text after the loop.
        s += seconds * world().time().deltaTime();
        if (timeTaken) timeTaken->text = ClockText::Format(s, ":");
        co_await host::NextFrame{};
    }
    if (timeTaken) timeTaken->text = ClockText::Format(seconds, " : ");
    StartRoutine(CoinAnim(EarnedCoin()));
}

host::Routine TaskComplete::CoinAnim(int coins) {
    // Counted wide: the last step may pass the largest payout.
    std::int64_t counter = 0;
    // A payout below five coins (nothing at all included) would count in steps of zero and
    // never end.
    const std::int64_t step = coins >= 0 ? std::max(1, coins / 5) : coins / 5;
    SoundController* sound = SoundController::instance.get();
    if (CurrentTaskPassed()) {
        if (coinAnimation) coinAnimation->SetActive(true);
        if (sound) sound->CoinAddSound();
    } else {
        if (coinlooseAnimation) coinlooseAnimation->SetActive(true);
        if (sound) sound->CoinRemoveSound();
    }
    for (;;) {
        // A payout of 190 has a step of 38, shows 0, 38 and so on up to 190, and ends when the
        // counter reaches 228. A loss is below the starting 0, so it ends on the first pass and
        // its size appears at once, without a minus sign.
        if (coins < counter) {
            if (coinEarned) coinEarned->text = std::to_string(std::abs(static_cast<std::int64_t>(coins)));
            StartRoutine(MoveCoinAnim(coins));
            co_return;
        }
        if (coinEarned) coinEarned->text = std::to_string(counter);
        counter += step;
        co_await host::NextFrame{};
    }
}

host::Routine TaskComplete::MoveCoinAnim(int coins) {
    if (coinAnimation) {
        host::SceneObject& icon = *coinAnimation;
        const host::Vec3 end(kCoinFlightEnd.x, kCoinFlightEnd.y, icon.position().z);
        // The reference is tested again after each wait, since the icon may be gone by the next
        // frame.
        while (coinAnimation && glm::distance(coinAnimation->position(), end) > 1.0f) {
            coinAnimation->SetPosition(host::MoveTowards(coinAnimation->position(), end,
                                                         speed * world().time().deltaTime()));
            co_await host::NextFrame{};
        }
    }
    co_await host::NextFrame{};
    if (coinAnimation) coinAnimation->SetActive(false);
    // The chain pays here, before the buttons come on, so leaving by them cannot lose the payout.
    // A loss stops at zero: a balance of 10 with a payout of -15 becomes 0.
    TotalCoin(std::max(0, CoinMath::Add(TotalCoin(), coins)));
    EnableDownPanel(true);
    CongoPageEnable();
}

int TaskComplete::EarnedCoin() const {
    // Worked out in 64 bits: "mult" may hold any 32-bit value.
    const std::int64_t mult = world().settings().GetInt("mult", 60);
    const Task& task = *mLevelController->currentTask;
    // With the default 60 a failed task costs 15: -300 / 19 drops its fraction toward zero.
    if (task.status != Utility::COMPLETE) return CoinMath::Saturate((mult * -5) / 19);
    const float T = task.totalTime;
    const float t = task.timeTaken;
    const float p = task.percentageDone;
    // Tenths of the time limit left over: 30 of 60 seconds gives 5, and time beyond the limit
    // makes it negative. A zero limit gives 0 instead of a division by zero.
    const std::int64_t timeShare = T != 0.0f ? CoinMath::Truncate((T - t) / T * 10.0f) : 0;
    // Multiplying before dividing loses less to rounding: 60 * 15 / 19 is 47, whereas 60 / 19 * 15
    // would be 45.
    if (p == 1.0f && t < 2.0f * T) return CoinMath::Saturate(mult * (timeShare + 10) / 19);
    return CoinMath::Saturate(mult * (CoinMath::Truncate(p * 10.0f) + timeShare) / 19);
}

void TaskComplete::CongoPageEnable() {
    host::SettingsStore& store = world().settings();
    const int state = store.GetInt(Utility::GAMECOMPLETE, 0);
    // Any other stored state, such as the 2 written below, ends the check, so the panel is not
    // opened again.
    if (state != 0 && state != 1) return;
    const auto& level = *mLevelController->currentLevelObjective;
    const bool lastTask = mLevelController->taskCounter + 1 == static_cast<int>(level.allTask.size());
    if (level.levelNumber == mLevelController->LevelCount() && lastTask && CurrentTaskPassed()) {
        store.SetInt(Utility::GAMECOMPLETE, 2);
        if (congratulationPanel) congratulationPanel->SetActive(true);
    }
}

void TaskComplete::LeaveWithNewMusic(const std::function<void()>& go) {
    if (SoundController::instance) {
        SoundController::instance->ButtonClickAudio();
        SoundController::instance->BackgroundMusicPlay();
    }
    go();
    world().Get<host::PublisherServices>().sdk().ShowInterstitial();
}

void TaskComplete::MenuButtonClicked() {
    LeaveWithNewMusic([] {
        if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::MAIN_MENU);
    });
}

// GAME_PLAY still names the scene chosen on the task list and taskCounter has not moved, so the
// same task is played again.
void TaskComplete::RePlayButtonClicked() {
    LeaveWithNewMusic([] {
        if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::GAME_PLAY);
    });
}

void TaskComplete::NextButtonClicked() {
    LeaveWithNewMusic([this] {
        if (mLevelController) mLevelController->NextButtonClicked();
    });
}

void TaskComplete::ShopButtonClicked() {
    if (SoundController::instance) SoundController::instance->ButtonClickAudio();
    world().settings().SetString(Utility::LAST_STATE, Utility::TASK_COMPLETE);
    if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::SHOP);
    world().Get<host::PublisherServices>().sdk().ShowInterstitial();
}

void TaskComplete::OkButtonClicked() {
    if (congratulationPanel) congratulationPanel->SetActive(false);
}

void TaskComplete::PlayCoinSound() {
    if (!SoundController::instance) return;
    if (CurrentTaskPassed())
        SoundController::instance->CoinAddSound();
    else
        SoundController::instance->CoinRemoveSound();
}
