/*
 * Plays the lock sound and swings the target sideways on a fading sine, timed by `age_`, which
 * `Shake` resets and `OnFrame` advances in unscaled time.
 */
#include "content/ui/LockedShake.h"

#include <cmath>

#include "content/sound/SoundLibrary.h"
#include "content/sound/UiSound.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/Time.h"
#include "host/World.h"

void LockedShake::Shake() {
    UiSound::Play(object(), content::SoundLibrary::kLock);
    host::RectTransform* rect = target.get();
    if (!rect) return;
    // A second touch mid-shake starts again from where the tile rests.
    if (!shaking()) rest_ = rect->anchoredPosition;
    age_ = 0.0f;
}

void LockedShake::OnFrame() {
    if (!shaking()) return;
    host::RectTransform* rect = target.get();
    if (!rect) return;
    age_ += world().time().unscaledDeltaTime();
    // Asked again because `age_` has just grown: the frame that ends the shake puts the target
    // back exactly at rest.
    if (!shaking()) {
        rect->anchoredPosition = rest_;
        return;
    }
    const float fade = 1.0f - age_ / seconds;
    // At 0.2 of 0.4 seconds the fade is 0.5, so the swing reaches at most 9 of 18 units.
    const float x = amplitude * fade * std::sin(2.0f * host::kPi * shakesPerSecond * age_);
    rect->anchoredPosition = rest_ + host::Vec2(x, 0.0f);
}
