/*
 * Grades the current task on the first frame, colours the title, and either lights the earned
 * stars at once or starts a routine that reveals them over time. The routine throws confetti
 * first, pops the stars one by one, and bursts the coins last. Both paths light stars through
 * `Light`, and both throws make their images through `Piece` and hand them to a `UiBurst`. A
 * failed task earns no stars, so for it the routine has nothing to show.
 */
#include "content/ui/ResultsFlourish.h"

#include <cmath>

#include "content/sound/SoundLibrary.h"
#include "content/sound/UiSound.h"
#include "content/ui/StarRating.h"
#include "content/ui/UiBurst.h"
#include "content/ui/UiKit.h"
#include "content/ui/UiMotion.h"
#include "core/Utility.h"
#include "host/Image.h"
#include "host/Random.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/Time.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"

namespace {

constexpr float kStarGap = 0.3f;
constexpr float kPopSeconds = 0.25f;
constexpr float kPopScale = 1.8f;

}  // namespace

void ResultsFlourish::OnFirstFrame() {
    const LevelController* levels = LevelController::instance.get();
    if (!levels || !levels->currentTask) return;
    const Task& task = *levels->currentTask;
    const bool passed = task.status == Utility::COMPLETE;
    earned_ = StarRating::ForTask(task);
    if (host::Text* text = title.get()) text->color = passed ? passColour : failColour;

    // `taskCounter` counts from 0, so in a level of three tasks only 2 marks the last. This comes
    // before the shop check and so can run again on a return; `RecordLevel` keeps the larger
    // value, so a repeat cannot lower it.
    const LevelObjective* level = levels->currentLevelObjective.get();
    if (passed && level &&
        levels->taskCounter + 1 == static_cast<int>(level->allTask.size()))
        StarRating::RecordLevel(world().settings(), *level);

    const bool backFromShop =
        SceneManagement::instance && SceneManagement::instance->lastState == Utility::SHOP;
    if (backFromShop) {
        for (int i = 0; i < earned_; ++i) Light(static_cast<size_t>(i));
        return;
    }
    StartRoutine(Celebrate(passed));
}

host::Routine ResultsFlourish::Celebrate(bool passed) {
    if (passed) ThrowConfetti();
    for (int i = 0; i < earned_; ++i) {
        co_await host::WaitRealSeconds{kStarGap};
        const size_t n = static_cast<size_t>(i);
        Light(n);
        host::Image* star = n < stars.size() ? stars[n].get() : nullptr;
        // A missing star still costs its gap but plays no sound and no pop.
        if (!star) continue;
        UiSound::Play(star->object(), content::SoundLibrary::kStarPop);
        for (float t = 0.0f; t < kPopSeconds; t += world().time().unscaledDeltaTime()) {
            // Shrinks from 1.8 toward 1: an eased value of 0.5 gives 1.8 - 0.8 * 0.5 = 1.4.
            const float s = kPopScale + (1.0f - kPopScale) * UiMotion::Ease(t / kPopSeconds);
            // Looked up afresh each frame, because the star may have gone while the routine was
            // suspended.
            if (stars[n]) stars[n]->object().SetLocalScale({s, s, 1.0f});
            co_await host::NextFrame{};
        }
        // The loop ends once `t` reaches the limit, without drawing that last step, so the exact
        // final scale is set here.
        if (stars[n]) stars[n]->object().SetLocalScale(host::Vec3(1.0f));
    }
    if (passed) BurstCoins();
}

void ResultsFlourish::Light(size_t star) {
    if (star >= stars.size() || !stars[star]) return;
    stars[star]->sprite = litStar;
    stars[star]->color = host::Vec4(1.0f);
}

// Dereferences `layer` unchecked, so callers test it first. The running `pieces_` number gives
// each piece its own name.
host::Image& ResultsFlourish::Piece(const std::shared_ptr<host::Sprite>& sprite, host::Vec2 at,
                                    host::Vec2 size, const host::Vec4& colour) {
    host::SceneObject& o =
        UiKit::Element(*layer, "Piece" + std::to_string(pieces_++), at, size);
    auto& image = o.AddComponent<host::Image>();
    image.sprite = sprite;
    image.color = colour;
    image.preserveAspect = true;
    return image;
}

void ResultsFlourish::ThrowConfetti() {
    if (!layer || !confettiBurst || confettiColours.empty()) return;
    host::Random& random = world().random();
    for (int i = 0; i < confettiCount; ++i) {
        const host::Vec4& colour =
            confettiColours[static_cast<size_t>(i) % confettiColours.size()];
        // Heights from 560 up lie above the top edge of a 1080-unit-high layer, 540 from its
        // centre, and the negative vertical speeds bring the pieces down into view.
        const host::Vec2 at{random.Range(-960.0f, 960.0f), random.Range(560.0f, 900.0f)};
        const float w = random.Range(18.0f, 30.0f);
        host::Image& piece = Piece(confetti, at, {w, w * 0.6f}, colour);
        confettiBurst->Throw(piece, {random.Range(-160.0f, 160.0f), random.Range(-420.0f, -160.0f)},
                     random.Range(0.8f, 2.2f), random.Range(2.6f, 3.6f));
    }
}

void ResultsFlourish::BurstCoins() {
    if (!layer || !coinBurst) return;
    host::Random& random = world().random();
    for (int i = 0; i < coinCount; ++i) {
        // Between 27 and 153 degrees, so the sine stays positive and every coin starts upward,
        // fanning to both sides.
        const float angle = host::kPi * random.Range(0.15f, 0.85f);
        const float speed = random.Range(700.0f, 1200.0f);
        host::Image& piece = Piece(coin, coinsAt, host::Vec2(random.Range(56.0f, 76.0f)),
                                   host::Vec4(1.0f));
        coinBurst->Throw(piece, {std::cos(angle) * speed, std::sin(angle) * speed},
                     random.Range(1.0f, 2.0f), random.Range(1.0f, 1.4f));
    }
}
