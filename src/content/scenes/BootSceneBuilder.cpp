/*
 * Assembles the start-up scene: the loader with its curtain, the sound sources, the level list and
 * the advert objects. The builders create components and fill in the references those components
 * work through. The last root, Boot, waits for the first frame, then subscribes to the native
 * reward box message and asks SceneManagement for the main menu. Three overlay canvases share one
 * scale of sorting orders, with the curtain on top.
 */
#include "content/scenes/BootSceneBuilder.h"

#include "content/ui/FirstFrameCall.h"
#include "content/levels/LevelTable.h"
#include "publisher/PressButton.h"
#include "content/sound/SoundBank.h"
#include "content/ui/UiKit.h"
#include "content/ui/UiMotion.h"
#include "content/Palette.h"
#include "core/Utility.h"
#include "host/AnimationController.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/PublisherSdk.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "menus/GameScene.h"
#include "menus/SceneManagement.h"
#include "menus/SoundController.h"
#include "publisher/BoxUiManager.h"
#include "publisher/FacebookAudienceNetwork.h"
#include "publisher/OpenBoxFormSrc.h"
#include "publisher/PlaceholderAdvert.h"

namespace {

// Above every screen and dialog: nothing shows through a closed curtain.
constexpr int kCurtainOrder = 1000;
// Must stay below the advert's 600 and the curtain's 1000.
constexpr int kRewardBoxOrder = 500;
// Above the reward box, whose video it stands for.
constexpr int kAdvertOrder = 600;

void BuildLoader(host::Scene& scene) {
    host::SceneObject& root = scene.CreateRoot("SceneManagement");
    auto& loader = root.AddComponent<SceneManagement>();
    // The canvas is a child of the loader's root, so the curtain lasts as long as the loader that
    // drives it.
    host::SceneObject& canvas = UiKit::Canvas(root, "FadeCanvas", kCurtainOrder);
    auto& anim = canvas.AddComponent<host::AnimationController>();
    // The game opens on a closed curtain, so the main menu fades in from it.
    auto& curtain = UiKit::Stretch(canvas, "Curtain").AddComponent<host::Image>();
    curtain.color = Palette::kCurtain;
    UiMotion::Curtain(anim, curtain, BootSceneBuilder::kFadeSeconds);
    // The loader gets both the image and the controller that fades it; they must belong to the
    // same curtain.
    loader.fadeImage = host::Ref<host::Image>(&curtain);
    loader.anim = host::Ref<host::AnimationController>(&anim);
}

// Gives each source its own child object, so clip, loop flag and volume can be set apart from the
// others. The clip may be null, as it is for the tool sounds and the music. The child owns the
// returned source.
host::AudioSource& Source(host::SceneObject& parent, const char* name,
                          std::shared_ptr<host::AudioClip> clip, bool loop) {
    auto& source = parent.CreateChild(name).AddComponent<host::AudioSource>(std::move(clip));
    source.loop = loop;
    return source;
}

void BuildSound(host::Scene& scene, host::World& world) {
    host::SceneObject& root = scene.CreateRoot("SoundController");
    auto& sound = root.AddComponent<SoundController>();
    sound.audioSourceForSounds = &Source(root, "ToolSounds", nullptr, false);
    sound.backgroundaudio = &Source(root, "Music", nullptr, true);
    sound.facePainAudio = &Source(root, "FacePain", SoundBank::Clip(world, SoundBank::kCry), false);
    sound.buttonClick =
        &Source(root, "ButtonClick", SoundBank::Clip(world, SoundBank::kClick), false);
    // The tick repeats through the last seconds until the timer stops it.
    sound.timerSound =
        &Source(root, "TimerTick", SoundBank::Clip(world, SoundBank::kTimerTick), true);
    sound.backgroundaudio->volume = 0.6f;
    // Called once the sources above are in place on the controller.
    SoundBank::Fill(world, sound);
}

// Other scenes reach this controller through LevelController::instance, as the beard builder does
// to find the current task.
void BuildLevels(host::Scene& scene, host::World& world) {
    auto& levels = scene.CreateRoot("LevelController").AddComponent<LevelController>();
    levels.allLevelObjective = LevelTable::Load(world);
}

// Builds the dialog in which repeated taps fill a bar, and returns its root for the manager to
// open. The OpenBoxFormSrc component sits on that same root and is handed the box picture, the bar
// and the tap button.
host::SceneObject& BuildRewardBox(UiKit& ui, host::SceneObject& parent) {
    host::SceneObject& canvas = UiKit::Canvas(parent, "RewardBoxCanvas", kRewardBoxOrder);
    UiKit::Dialog dialog = ui.MakeDialog(canvas, "OpenBoxForm", "开宝箱", {900.0f, 760.0f});
    auto& box = dialog.root.AddComponent<OpenBoxFormSrc>();
    UiKit::Label(dialog.card, "Hint", "连续点击宝箱, 装满能量条就能打开!", {0.0f, 190.0f},
                 {760.0f, 70.0f}, 40, Palette::kInkSoft);
    host::Image& boxImage =
        ui.Picture(dialog.card, "Box", ui.icons().RewardBox(), {0.0f, 20.0f}, {240.0f, 240.0f});
    box.boxImg = &boxImage.object();

    ui.Panel(dialog.card, "BarBack", {0.0f, -150.0f}, {620.0f, 56.0f}, Palette::kCardEdge, 28.0f)
        .raycastTarget = false;
    // Shares its centre with the backing panel and is 20 units narrower and 16 lower, which leaves
    // a rim of 10 at the sides and 8 above and below. Neither panel takes presses.
    host::Image& bar =
        ui.Panel(dialog.card, "Bar", {0.0f, -150.0f}, {600.0f, 40.0f}, Palette::kGold, 20.0f);
    bar.raycastTarget = false;
    box.bar2 = &bar;

    // The tap button reports its press (fill) and its release (drain) separately.
    host::SceneObject& open =
        UiKit::Element(dialog.card, "OpenButton", {0.0f, -275.0f}, {360.0f, 120.0f});
    auto& face = open.AddComponent<host::Image>();
    // The size and radius repeat the element's own 360 x 120; a different size here would stretch
    // the picture and distort its corners.
    face.sprite = ui.sprites().ButtonFace({360.0f, 120.0f}, 36.0f);
    face.color = Palette::kRed;
    // Built by hand instead of through ui.Button because the box needs separate press and release
    // events.
    auto& press = open.AddComponent<PressButton>();
    press.targetGraphic = host::Ref<host::Graphic>(&face);
    // Raised by 5 units to sit in the middle of the face: the lip takes the lowest 10 units of
    // this button, so the face's centre lies 5 above the button's.
    UiKit::Label(open, "Caption", "点击", {0.0f, 5.0f}, {320.0f, 100.0f}, 56, Palette::kWhite);
    press.onDown.Add(&box, &OpenBoxFormSrc::OnClickOpenBox);
    press.onUp.Add(&box, &OpenBoxFormSrc::OnUpOpenBox);
    box.btnOpen = &open;

    // Closing just hides the dialog's root; the box component gets no call of its own from this
    // button.
    UiKit::ShowOnClick(ui.RoundButton(dialog.card, "CloseButton", ui.icons().Cross(),
                                      {390.0f, 320.0f}, 96.0f, Palette::kGrey),
                       dialog.root, false);
    return dialog.root;
}

// The stand-in for a rewarded video: it says what it is and counts down to the reward.
void BuildPlaceholderAdvert(UiKit& ui, host::Scene& scene) {
    // The component sits on this outer root while the panel it is given lies further down, so
    // hiding the panel leaves the component's own object active.
    host::SceneObject& root = scene.CreateRoot("PlaceholderAdvert");
    auto& advert = root.AddComponent<PlaceholderAdvert>();
    host::SceneObject& canvas = UiKit::Canvas(root, "AdvertCanvas", kAdvertOrder);
    UiKit::Dialog dialog = ui.MakeDialog(canvas, "AdvertPanel", "广告", {1000.0f, 640.0f});
    UiKit::Label(dialog.card, "Text", "这里代表一段激励视频广告。", {0.0f, 150.0f},
                 {900.0f, 70.0f}, 44, Palette::kInkSoft);
    UiKit::Label(dialog.card, "Note", "本机没有广告服务, 倒计时结束即可领取奖励。",
                 {0.0f, 80.0f}, {900.0f, 60.0f}, 36, Palette::kInkSoft);
    advert.countdownText = &UiKit::Label(dialog.card, "Countdown", "", {0.0f, -40.0f},
                                         {300.0f, 160.0f}, 140, Palette::kRed);
    // Calls the advert itself rather than just hiding the panel, so the advert knows it was closed
    // before the reward.
    ui.Button(dialog.card, "AdvertCloseButton", "关闭 (不领取)", {0.0f, -220.0f},
              {460.0f, 110.0f}, Palette::kGrey, 44)
        .onClick.Add(&advert, &PlaceholderAdvert::Close);
    advert.panel = &dialog.root;
}

// Creates the advert objects first and the Boot root last, since Boot's callback needs the manager
// made here.
void BuildAdverts(UiKit& ui, host::Scene& scene, host::World& world) {
    BuildPlaceholderAdvert(ui, scene);
    host::SceneObject& root = scene.CreateRoot("BoxUiManager");
    auto& manager = root.AddComponent<BoxUiManager>();
    manager.OpenboxForm = &BuildRewardBox(ui, root);
    scene.CreateRoot("FacebookAudienceNetwork").AddComponent<FacebookAudienceNetwork>();
    scene.CreateRoot("GameScene").AddComponent<GameScene>();

    // The subscription may outlast the manager, so the callbacks hold a Ref and a message that
    // arrives after its end is ignored.
    const host::Ref<BoxUiManager> managerRef(&manager);
    scene.CreateRoot("Boot").AddComponent<FirstFrameCall>([&world, managerRef] {
        // The native side asks for the reward box by calling the manager's handler by name.
        world.Get<host::PublisherServices>().sdk().SubscribeNativeMessage(
            host::kRewardBoxMessage, [managerRef](const std::string& text) {
                if (auto* live = managerRef.get()) live->ShowBoxHanler(text);
            });
        // Without a loader instance nothing is loaded and the game stays on the boot scene.
        if (SceneManagement::instance) SceneManagement::instance->LoadScene(Utility::MAIN_MENU);
    });
}

}  // namespace

void BootSceneBuilder::Build(host::Scene& scene, host::World& world) {
    // Gone when Build returns, so the callbacks set up below must not capture it; they hold Refs,
    // component pointers or the world instead.
    UiKit ui(world);
    BuildLoader(scene);
    BuildSound(scene, world);
    BuildLevels(scene, world);
    BuildAdverts(ui, scene, world);
}
