/*
 * Builds the intro from flat panels and plays it with one timed state. Build is a coroutine that
 * pauses between the room, the customer and the captions, spreading the work over slices. The
 * state then turns its time fraction t into the customer's position, the bubble's visibility and
 * the title's opacity. Both ways out, the state's end and the skip button, call LoadLevelTask on
 * the same controller.
 */
#include "content/scenes/AnimationSceneBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/ui/UiKit.h"
#include "content/ui/UiMotion.h"
#include "content/Palette.h"
#include "core/TaskType.h"
#include "host/AnimationController.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/RectTransform.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"
#include "menus/AnimSceneController.h"
#include "menus/MenuActions.h"

namespace {

using host::Vec2;

const Vec2 kDoor{-720.0f, 0.0f};
const Vec2 kChair{260.0f, -130.0f};
const Vec2 kEnter{-720.0f, -60.0f};
// Shares its x with the chair and lies 40 units above kEnter, so sitting down lifts him onto the
// seat.
const Vec2 kSeated{260.0f, -20.0f};

// Fractions of the intro: walking in, sitting down, speaking.
constexpr float kWalkEnd = 0.55f;
constexpr float kSitEnd = 0.65f;
// With kSeconds at 3.6, the walk ends at 1.98 s, the sitting at 2.34 s and the bubble appears at
// about 2.45 s.
constexpr float kSpeak = 0.68f;

// Panels are added back to front: frame, door, window. Door and chair parts are offsets from kDoor
// and kChair, but the mirror has its own numbers and would not follow a moved chair.
void BuildRoom(UiKit& ui, host::SceneObject& canvas) {
    ui.Panel(canvas, "DoorFrame", kDoor, {340.0f, 660.0f}, Palette::kWoodDark, 16.0f);
    ui.Panel(canvas, "Door", kDoor + Vec2(0.0f, -10.0f), {290.0f, 620.0f}, Palette::kWood, 12.0f);
    ui.Panel(canvas, "DoorWindow", kDoor + Vec2(0.0f, 150.0f), {190.0f, 200.0f},
             host::Vec4(0.70f, 0.85f, 0.95f, 1.0f), 12.0f);
    ui.Panel(canvas, "MirrorFrame", {260.0f, 250.0f}, {560.0f, 380.0f}, Palette::kGold, 60.0f);
    ui.Panel(canvas, "Mirror", {260.0f, 250.0f}, {510.0f, 330.0f},
             host::Vec4(0.78f, 0.88f, 0.93f, 1.0f), 48.0f);
    ui.Panel(canvas, "ChairBack", kChair + Vec2(0.0f, 60.0f), {360.0f, 330.0f}, Palette::kRed,
             60.0f);
    ui.Panel(canvas, "ChairPost", kChair + Vec2(0.0f, -260.0f), {60.0f, 200.0f},
             host::Vec4(0.75f, 0.77f, 0.80f, 1.0f), 12.0f);
    ui.Panel(canvas, "ChairFoot", kChair + Vec2(0.0f, -350.0f), {320.0f, 50.0f},
             host::Vec4(0.75f, 0.77f, 0.80f, 1.0f), 25.0f);
}

// The parts are children of the returned object, so moving that one object moves the whole figure.
host::SceneObject& BuildCustomer(UiKit& ui, host::SceneObject& canvas) {
    host::SceneObject& customer = UiKit::Element(canvas, "Customer", kEnter, {300.0f, 560.0f});
    ui.Panel(customer, "Body", {0.0f, -170.0f}, {250.0f, 300.0f}, Palette::kBlue, 90.0f);
    ui.Panel(customer, "Collar", {0.0f, -40.0f}, {120.0f, 50.0f}, Palette::kWhite, 24.0f);
    ui.Picture(customer, "Head", ui.faces().Customer(TaskType::BeardCut), {0.0f, 100.0f},
               {290.0f, 290.0f});
    return customer;
}

// Seat front over the seated customer, so he sits in the chair rather than before it.
void BuildSeat(UiKit& ui, host::SceneObject& canvas) {
    ui.Panel(canvas, "ChairSeat", kChair + Vec2(0.0f, -170.0f), {420.0f, 110.0f},
             host::Vec4(0.66f, 0.18f, 0.16f, 1.0f), 40.0f);
}

}  // namespace

host::SceneBuild AnimationSceneBuilder::Build(host::Scene& scene, host::World& world) {
    // Lives in the coroutine's frame and so survives the pauses; scene and world are references
    // and must outlive the build.
    UiKit ui(world);
    host::SceneObject& canvas = UiKit::Canvas(scene, "IntroCanvas");
    ui.Backdrop(canvas);
    auto& controller = canvas.AddComponent<AnimSceneController>();
    co_await host::NextSlice{};
    BuildRoom(ui, canvas);
    co_await host::NextSlice{};
    host::SceneObject& customer = BuildCustomer(ui, canvas);
    // Must follow the customer, and hangs on the canvas rather than on him, so it stays put while
    // he walks.
    BuildSeat(ui, canvas);
    co_await host::NextSlice{};

    host::SceneObject& bubble =
        ui.Card(canvas, "Speech", {-230.0f, 260.0f}, {620.0f, 220.0f}).object();
    UiKit::Label(bubble, "Text", "你好! 帮我好好修一修胡子吧。", {0.0f, 0.0f}, {560.0f, 180.0f}, 48,
                 Palette::kInk);
    bubble.SetActive(false);
    host::Text& caption = UiKit::Label(canvas, "Caption", "第一位顾客来了!", {0.0f, 460.0f},
                                       {1200.0f, 100.0f}, 72, Palette::kRed);

    auto& anim = canvas.AddComponent<host::AnimationController>();
    // A slowed or stopped game clock does not hold the intro up.
    anim.updateMode = host::AnimationController::UpdateMode::UnscaledTime;
    // The callbacks below run after Build has returned, so they hold Refs and check them before
    // use.
    const host::Ref<host::RectTransform> walker(customer.GetComponent<host::RectTransform>());
    const host::Ref<host::SceneObject> speech(&bubble);
    const host::Ref<host::Text> title(&caption);
    auto& arrive = anim.AddState("Arrive", kSeconds, [walker, speech, title](float t) {
        if (host::RectTransform* body = walker.get()) {
            // The cap keeps him at the chair once t passes kWalkEnd; the sitting part starts
            // there, and at t = 0.60 it is half done before easing.
            const float walk = UiMotion::Ease(std::min(t / kWalkEnd, 1.0f));
            const float sit =
                UiMotion::Ease(std::clamp((t - kWalkEnd) / (kSitEnd - kWalkEnd), 0.0f, 1.0f));
            // A step every eighth of the walk lifts him a little.
            const float step =
                t < kWalkEnd ? 14.0f * std::abs(std::sin(t / kWalkEnd * 8.0f * host::kPi)) : 0.0f;
            // With walk and sit both at 1 this gives (260, -60) plus 40 upwards, which is kSeated.
            // The step is a sine that is zero when the walk ends, so dropping it there causes no
            // jump.
            body->anchoredPosition = glm::mix(kEnter, Vec2(kSeated.x, kEnter.y), walk) +
                                     Vec2(0.0f, step + (kSeated.y - kEnter.y) * sit);
        }
        if (auto* live = speech.get()) live->SetActive(t >= kSpeak);
        // The title is opaque from a sixth of the intro on, after 0.6 s.
        if (auto* live = title.get()) live->color.a = std::clamp(t * 6.0f, 0.0f, 1.0f);
    });
    const host::Ref<AnimSceneController> exit(&controller);
    arrive.onEnd = [exit] {
        if (auto* live = exit.get()) live->LoadLevelTask();
    };

    const host::Ref<host::AnimationController> animRef(&anim);
    ui.Button(canvas, "SkipButton", "跳过", {790.0f, -445.0f}, {260.0f, 104.0f}, Palette::kCard,
              48)
        .onClick.Add(&controller, [animRef, exit] {
            MenuActions::ButtonClick();
            // Stopping the intro first keeps its end from asking for the task list again.
            if (auto* live = animRef.get()) live->SetEnabled(false);
            if (auto* live = exit.get()) live->LoadLevelTask();
        });
    // The name must match the one given to the button above.
    UiKit::Pin(canvas, {{"SkipButton", UiKit::kBottomRight}});
}
