/*
 * Runs a tap-to-fill bar that ends in a rewarded video. Enabling the panel empties the bar and
 * draws a new threshold and step; presses add the step, and OnFrame drains the bar between them.
 * `isUp` links the two: a press stops the drain and a release starts it.
 */
#include "publisher/OpenBoxFormSrc.h"

#include "host/Image.h"
#include "host/Math.h"
#include "host/PublisherSdk.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace {
constexpr float kDrainPerSecond = 0.15f;
constexpr float kEaseStep = 0.2f;

// Moves the object's scale a fifth of the way towards `target` on every axis.
void EaseScale(const host::Ref<host::SceneObject>& object, float target) {
    if (host::SceneObject* o = object.get()) {
        const host::Vec3 s = o->localScale();
        o->SetLocalScale(host::Vec3(host::Lerp(s.x, target, kEaseStep),
                                    host::Lerp(s.y, target, kEaseStep),
                                    host::Lerp(s.z, target, kEaseStep)));
    }
}
}  // namespace

void OpenBoxFormSrc::SetUpBar() {
    if (host::Image* bar = bar2.get()) {
        bar->type = host::Image::Type::Filled;
        bar->fillMethod = host::Image::FillMethod::Horizontal;
        bar->fillOrigin = host::Image::FillOrigin::Left;
        bar->SetFillAmount(0.0f);
    }
}

void OpenBoxFormSrc::OnCreate() {
    SetUpBar();
}

void OpenBoxFormSrc::OnEnable() {
    SetUpBar();
    // Both draws hold until the panel is next enabled. With a threshold of 0.5 and a step of 0.2,
    // the third quick press reaches 0.6 and triggers the video.
    AdCanShowFill = world().random().Range(0.3f, 0.7f);
    randomFill = world().random().Range(0.05f, 0.5f);
}

void OpenBoxFormSrc::OnFirstFrame() {
    // The box's reward has no effect in the game; the subscription only has to exist.
    world().Get<host::PublisherServices>().sdk().SubscribeNativeMessage(key_SetPlay,
                                                                        [](const std::string&) {});
}

void OpenBoxFormSrc::OnClickOpenBox() {
    // Each call makes a single easing step, not a whole animation: from scale 1.0 the button goes
    // to 1.06 and the box to 1.1, and later presses continue from there.
    EaseScale(btnOpen, 1.3f);
    EaseScale(boxImg, 1.5f);
    isUp = false;
    host::Image* bar = bar2.get();
    // Without a bar there is no progress to measure, so the video is never requested.
    if (!bar) return;
    bar->SetFillAmount(bar->fillAmount() + randomFill);
    if (bar->fillAmount() >= AdCanShowFill) {
        world().log().Write("弹出激励");
        world().Get<host::PublisherServices>().sdk().ShowRewardedVideo(key_SetPlay);
        object().SetActive(false);
    }
}

void OpenBoxFormSrc::OnUpOpenBox() {
    EaseScale(btnOpen, 1.0f);
    EaseScale(boxImg, 1.0f);
    isUp = true;
}

void OpenBoxFormSrc::OnFrame() {
    if (!isUp) return;
    // Scaling by the frame time keeps the drain at 0.15 a second at any frame rate; a full bar
    // empties in just under 7 seconds.
    if (host::Image* bar = bar2.get())
        bar->SetFillAmount(bar->fillAmount() - kDrainPerSecond * world().time().deltaTime());
}
