/*
 * Builds the result screen in two steps split by a co_await: first the canvas with its backdrop,
 * the WellDoneScene component and the advert root, then the card with its texts and stars. The
 * stars start at scale zero, and the animation state added last grows them in turn. That state
 * holds its own copy of the star references, so it can run after the coroutine has ended.
 */
#include "content/scenes/WellDoneSceneBuilder.h"

#include <algorithm>

#include "content/ui/UiKit.h"
#include "content/ui/UiMotion.h"
#include "content/Palette.h"
#include "host/AnimationController.h"
#include "host/Image.h"
#include "host/Object.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "menus/WellDoneScene.h"
#include "publisher/ShowAd.h"

// scene and world are kept by reference in the coroutine's frame, so both must outlive the whole
// build, not just the call.
host::SceneBuild WellDoneSceneBuilder::Build(host::Scene& scene, host::World& world) {
    UiKit ui(world);
    host::SceneObject& canvas = UiKit::Canvas(scene, "WellDoneCanvas");
    ui.Backdrop(canvas);
    canvas.AddComponent<WellDoneScene>();
    // The result of a free game is a natural break for the reward box and an advert.
    scene.CreateRoot("Advert").AddComponent<ShowAd>();
    co_await host::NextSlice{};

    host::SceneObject& card = ui.Card(canvas, "Card", {0.0f, 20.0f}, {1100.0f, 660.0f}).object();
    UiKit::Label(card, "Title", "做得好!", {0.0f, 190.0f}, {900.0f, 150.0f}, 120, Palette::kRed);
    UiKit::Label(card, "Text", "顾客对新造型非常满意!", {0.0f, -110.0f}, {960.0f, 80.0f}, 56,
                 Palette::kInk);
    UiKit::Label(card, "Back", "马上返回关卡选择…", {0.0f, -220.0f}, {900.0f, 60.0f}, 40,
                 Palette::kInkSoft);

    // Three stars pop up one after another.
    auto& anim = canvas.AddComponent<host::AnimationController>();
    anim.updateMode = host::AnimationController::UpdateMode::UnscaledTime;
    std::vector<host::Ref<host::SceneObject>> stars;
    for (int i = 0; i < 3; ++i) {
        host::Image& star = ui.Picture(card, "Star" + std::to_string(i + 1), ui.icons().Star(true),
                                       {static_cast<float>(i - 1) * 190.0f, i == 1 ? 40.0f : 10.0f},
                                       {170.0f, 170.0f});
        star.object().SetLocalScale(host::Vec3(0.0f));
        stars.emplace_back(&star.object());
    }
    anim.AddState("Stars", 1.2f, [stars](float t) {
        for (size_t i = 0; i < stars.size(); ++i) {
            // Each star has its own third of t: at t = 0.5 the first is at 1, the second halfway
            // and the third still at 0.
            const float local = std::clamp(t * 3.0f - static_cast<float>(i), 0.0f, 1.0f);
            // A little overshoot before settling reads as a pop.
            const float s = UiMotion::Ease(local) + 0.25f * std::sin(local * host::kPi);
            if (stars[i]) stars[i]->SetLocalScale(host::Vec3(s, s, 1.0f));
        }
    });
}
