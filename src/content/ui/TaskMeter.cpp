/*
 * Samples the score every `interval` seconds and eases the displayed value toward it each frame;
 * the first frame starts at the reading itself.
 */
#include "content/ui/TaskMeter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/TaskScoring.h"
#include "host/Image.h"
#include "host/Text.h"
#include "host/Time.h"
#include "host/World.h"
#include "levels/GamePlay.h"

void TaskMeter::OnFirstFrame() {
    Read();
    shown_ = reading_;
    Show();
}

void TaskMeter::OnFrame() {
    // Real time, so the bar settles while the game is paused by a pop-up.
    const float dt = world().time().unscaledDeltaTime();
    sinceRead_ += dt;
    if (sinceRead_ >= interval) Read();
    // At 60 frames a second this closes a tenth of the gap; the cap at 1 stops a long frame
    // overshooting.
    shown_ += (reading_ - shown_) * std::min(1.0f, glide * dt);
    // Easing alone would only creep closer, so a tiny gap is closed outright.
    if (std::abs(reading_ - shown_) < 0.002f) shown_ = reading_;
    Show();
}

void TaskMeter::Read() {
    sinceRead_ = 0.0f;
    if (const GamePlay* play = gamePlay.get()) {
        const float x = play->CurrentResult().percentageDone;
        // Clamping would not remove a NaN, which would then stay in `shown_` for good.
        reading_ = std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0.0f;
    }
}

void TaskMeter::Show() {
    if (host::Image* fill = bar.get()) {
        fill->SetFillAmount(shown_);
        // Follows the reading, so the colour can change before the gliding bar reaches the mark.
        fill->color = reading_ >= TaskScoring::kPassMark ? passing : below;
    }
    if (host::Text* text = percent.get())
        text->text = std::to_string(static_cast<int>(std::lround(shown_ * 100.0f))) + "%";
}
