/*
 * Builds the main menu in slices: title, play and shop, settings panel, rating dialogs, quit
 * dialog. The MainMenu, RateApp and Btn3 components are put on the canvas before the widgets,
 * because the helpers bind button clicks to them and store the finished widgets in their fields.
 * Building order is also drawing order, so the settings panel goes in before its button and the
 * dialogs come after the controls their shade must cover. BuildRating has to run before the menu
 * copies the rating panel from RateApp.
 */
#include "content/scenes/MainMenuSceneBuilder.h"

#include "content/ui/TurningPole.h"
#include "content/ui/UiKit.h"
#include "content/ui/UiMotion.h"
#include "content/Palette.h"
#include "host/AnimationController.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/RectTransform.h"
#include "host/Scene.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "menus/MainMenu.h"
#include "menus/RateApp.h"
#include "publisher/Btn3.h"

namespace {

using host::Vec2;

// The two places share one y, so the slide is level. They lie 460 units apart, more than the
// panel's width of 400, so the open and closed panels do not overlap.
const Vec2 kSettingsClosed{1180.0f, -65.0f};
const Vec2 kSettingsOpen{720.0f, -65.0f};
constexpr float kSlideSeconds = 0.45f;

// The turning phases are made once and copied into both poles, and each glass starts on the first
// phase. The returned root holds the poles, the floating name and the subtitle, so the menu can
// handle the title as one object.
host::SceneObject& BuildTitle(UiKit& ui, host::SceneObject& canvas) {
    host::SceneObject& title =
        UiKit::Element(canvas, "TitleArt", {0.0f, 270.0f}, {1300.0f, 380.0f});
    const auto phases = TurningPole::Phases(ui.sprites(), 24);
    for (const auto& [name, x] : {std::pair{"PoleLeft", -560.0f}, {"PoleRight", 560.0f}}) {
        host::Image& pole =
            ui.Picture(title, name, ui.icons().BarberPole(), {x, 0.0f}, {150.0f, 300.0f});
        // Over the painted glass between the caps: 64 x 180 of the picture's 128 x 256 pixels.
        host::Image& glass = ui.Picture(pole.object(), "Glass", phases.front(), {0.0f, 0.0f},
                                        {76.0f, 211.0f});
        // The pole is drawn at 150 by 300, so the opening scales to 64 / 128 * 150 = 75 wide and
        // 180 / 256 * 300 = 211 high. The glass is stretched to its box, as keeping the phase's
        // own proportions could leave part of the opening bare.
        glass.preserveAspect = false;
        auto& turning = pole.object().AddComponent<TurningPole>();
        turning.glass = &glass;
        turning.phases = phases;
    }
    // The name floats gently, its shadow with it.
    host::SceneObject& name = UiKit::Element(title, "NameFloat", {0.0f, 0.0f}, {1000.0f, 380.0f});
    // The shadow is built before the name to lie behind it, 6 units to the right and 6 down. Both
    // texts must be changed together.
    UiKit::Label(name, "Shadow", "Quenvale 3D", {6.0f, 44.0f}, {1000.0f, 160.0f}, 132,
                 Palette::kWoodDark);
    UiKit::Label(name, "Name", "Quenvale 3D", {0.0f, 50.0f}, {1000.0f, 160.0f}, 132,
                 Palette::kRed);
    UiMotion::Bob(name.AddComponent<host::AnimationController>(),
                  *name.GetComponent<host::RectTransform>(), 8.0f, 3.2f);
    UiKit::Label(title, "Subtitle", "快乐理发店", {0.0f, -90.0f}, {800.0f, 90.0f}, 72,
                 Palette::kInk);
    return title;
}

// Builds the settings panel in its closed place and wires its buttons to the menu and the
// publisher pages. The panel is pinned to the right before the slide is set up, and both ends of
// the slide are converted for that same anchor; using another anchor in one of the three places
// would make the panel jump. The slide follows the controller's "isOpen" parameter, and the menu
// gets the controller to drive it.
void BuildSettings(UiKit& ui, host::SceneObject& canvas, MainMenu& menu, Btn3& pages) {
    host::Image& panel = ui.Card(canvas, "SettingsPanel", kSettingsClosed, {400.0f, 860.0f});
    auto& anim = panel.object().AddComponent<host::AnimationController>();
    UiKit::Pin(panel.object(), UiKit::kRight);
    UiMotion::Slide(anim, *panel.object().GetComponent<host::RectTransform>(), "isOpen",
                    UiKit::FromAnchor(kSettingsClosed, UiKit::kRight),
                    UiKit::FromAnchor(kSettingsOpen, UiKit::kRight), kSlideSeconds);
    menu.anim = &anim;
    host::SceneObject& card = panel.object();
    UiKit::Label(card, "Title", "设置", {0.0f, 350.0f}, {340.0f, 80.0f}, 60, Palette::kInk);

    // In both pairs element 0 is the picture for on and element 1 the one for off. The buttons are
    // built with the on picture whatever the player has stored, so the menu is given the buttons
    // as well as the sprites to set the right face.
    menu.soundSprite = {ui.icons().Sound(true), ui.icons().Sound(false)};
    menu.musicSprite = {ui.icons().Music(true), ui.icons().Music(false)};
    host::Button& sound = ui.PictureButton(card, "SoundButton", menu.soundSprite[0],
                                           {-90.0f, 210.0f}, {140.0f, 140.0f});
    host::Button& music = ui.PictureButton(card, "MusicButton", menu.musicSprite[0],
                                           {90.0f, 210.0f}, {140.0f, 140.0f});
    UiKit::Label(card, "SoundLabel", "音效", {-90.0f, 115.0f}, {160.0f, 56.0f}, 40,
                 Palette::kInkSoft);
    UiKit::Label(card, "MusicLabel", "音乐", {90.0f, 115.0f}, {160.0f, 56.0f}, 40,
                 Palette::kInkSoft);
    sound.onClick.Add(&menu, &MainMenu::SoundButtonClicked);
    music.onClick.Add(&menu, &MainMenu::MusicButtonClicked);
    menu.soundButton = &sound;
    menu.musicButton = &music;

    // The five buttons run from y = 20 to -380 in steps of 100, leaving 14 units between them. The
    // last one ends at -423 and the card at -430, so another row would need a taller card or
    // tighter steps.
    const Vec2 size{320.0f, 86.0f};
    // The language in use; a press switches to the other and opens the menu again in it.
    ui.Button(card, "LanguageButton", "中文", {0.0f, 20.0f}, size, Palette::kGreen, 44)
        .onClick.Add(&menu, &MainMenu::LanguageButtonClicked);
    ui.Button(card, "StoreRateButton", "给个好评", {0.0f, -80.0f}, size, Palette::kGold, 44)
        .onClick.Add(&menu, &MainMenu::RateButtonClicked);
    ui.Button(card, "MoreGamesButton", "更多游戏", {0.0f, -180.0f}, size, Palette::kBlue, 44)
        .onClick.Add(&menu, &MainMenu::MoreGamesButtonClicked);
    // These last two pages belong to Btn3, unlike the buttons above, which call the menu.
    ui.Button(card, "PrivacyButton", "隐私政策", {0.0f, -280.0f}, size, Palette::kCardEdge, 44)
        .onClick.Add(&pages, &Btn3::Privacy);
    ui.Button(card, "CustomerServiceButton", "联系客服", {0.0f, -380.0f}, size,
              Palette::kCardEdge, 44)
        .onClick.Add(&pages, &Btn3::ContactCustomerService);
}

// Makes a multi-line input on a white panel. The typed text and the hint share one box, 30 units
// in from the sides and 20 from top and bottom, with the same size and alignment, so the first
// typed letter appears where the hint began.
host::InputField& BuildFeedbackField(UiKit& ui, host::SceneObject& card) {
    host::Image& back =
        ui.Panel(card, "FeedbackField", {0.0f, 20.0f}, {860.0f, 280.0f}, Palette::kWhite, 24.0f);
    auto& field = back.object().AddComponent<host::InputField>();
    field.multiLine = true;
    field.targetGraphic = host::Ref<host::Graphic>(&back);
    const Vec2 inner{800.0f, 240.0f};
    host::Text& text = UiKit::Label(back.object(), "Text", "", {0.0f, 0.0f}, inner, 40,
                                    Palette::kInk, host::Text::Alignment::UpperLeft);
    host::Text& hint =
        UiKit::Label(back.object(), "Placeholder", "写下你的意见和建议…", {0.0f, 0.0f}, inner, 40,
                     Palette::kGrey, host::Text::Alignment::UpperLeft);
    field.textComponent = &text;
    field.placeholder = host::Ref<host::Graphic>(&hint);
    return field;
}

// Builds the rating dialog and the feedback form, and gives RateApp the roots, the star buttons
// and the input field. The form is made second, so it lies over the rating when both are open.
void BuildRating(UiKit& ui, host::SceneObject& canvas, RateApp& rate) {
    UiKit::Dialog rating = ui.MakeDialog(canvas, "RatePanel", "喜欢这个游戏吗?", {1000.0f, 560.0f});
    rate.ratePanel = &rating.root;
    UiKit::Label(rating.card, "Ask", "给我们打个分吧!", {0.0f, 100.0f}, {800.0f, 70.0f}, 48,
                 Palette::kInkSoft);
    // The stars are built dim, and RateApp holds the lit picture to swap in.
    rate.goldenstarSprite = ui.icons().Star(true);
    const host::Ref<RateApp> rateRef(&rate);
    // Stars 1 to 5 stand at x = -340 to 340 in steps of 170. They are appended in order, so star n
    // is ratebuttons[n - 1]. The number is captured by value, which lets each button keep its own
    // n after the loop has moved on.
    for (int n = 1; n <= 5; ++n) {
        host::Button& star =
            ui.PictureButton(rating.card, "Star" + std::to_string(n), ui.icons().Star(false),
                             {static_cast<float>(n - 3) * 170.0f, -60.0f}, {150.0f, 150.0f});
        star.onClick.Add(&star, [rateRef, n] {
            if (auto* live = rateRef.get()) live->RateStarOnclick(n);
        });
        rate.ratebuttons.push_back(&star);
    }
    UiKit::ShowOnClick(ui.RoundButton(rating.card, "RateCloseButton", ui.icons().Cross(),
                                      {440.0f, 220.0f}, 96.0f, Palette::kGrey),
                       rating.root, false);

    UiKit::Dialog mail = ui.MakeDialog(canvas, "SendMailPanel", "意见反馈", {1000.0f, 640.0f});
    rate.sendMailPanel = &mail.root;
    rate.inputfieldMail = &BuildFeedbackField(ui, mail.card);
    ui.Button(mail.card, "SendButton", "发送", {-190.0f, -220.0f}, {320.0f, 110.0f},
              Palette::kRed)
        .onClick.Add(&rate, &RateApp::SendButtonOnclick);
    // Giving up on the form leaves the rating as well.
    host::Button& cancel = ui.Button(mail.card, "MailCancelButton", "取消", {190.0f, -220.0f},
                                     {320.0f, 110.0f}, Palette::kBlue);
    UiKit::ShowOnClick(cancel, mail.root, false);
    UiKit::ShowOnClick(cancel, rating.root, false);
}

// Both answers go to the menu and no click here hides the dialog directly, so the menu needs the
// returned root to close it again.
host::SceneObject& BuildQuit(UiKit& ui, host::SceneObject& canvas, MainMenu& menu) {
    UiKit::Dialog quit = ui.MakeDialog(canvas, "QuitCanvas", "退出游戏", {900.0f, 520.0f});
    UiKit::Label(quit.card, "Ask", "确定要离开理发店吗?", {0.0f, 40.0f}, {760.0f, 80.0f}, 48,
                 Palette::kInkSoft);
    ui.Button(quit.card, "QuitYesButton", "退出", {-190.0f, -140.0f}, {320.0f, 110.0f},
              Palette::kRed)
        .onClick.Add(&menu, &MainMenu::YesButtonClicked);
    ui.Button(quit.card, "QuitNoButton", "取消", {190.0f, -140.0f}, {320.0f, 110.0f},
              Palette::kBlue)
        .onClick.Add(&menu, &MainMenu::NoButtonClicked);
    return quit.root;
}

}  // namespace

host::SceneBuild MainMenuSceneBuilder::Build(host::Scene& scene, host::World& world) {
    UiKit ui(world);
    // An otherwise empty root object, made here just to be handed to the menu.
    host::SceneObject& events = scene.CreateRoot("EventSystem");
    host::SceneObject& canvas = UiKit::Canvas(scene, "MainMenuCanvas");
    ui.Backdrop(canvas);
    auto& menu = canvas.AddComponent<MainMenu>();
    auto& rate = canvas.AddComponent<RateApp>();
    auto& pages = canvas.AddComponent<Btn3>();
    menu.eventSystem = &events;
    menu.titleArt = &BuildTitle(ui, canvas);
    co_await host::NextSlice{};

    host::Button& play =
        ui.Button(canvas, "PlayButton", "开始", {0.0f, -40.0f}, {480.0f, 160.0f}, Palette::kRed, 72);
    play.onClick.Add(&menu, &MainMenu::PlayButtonClicked);
    // The pulse is applied to the button's own object, so its caption swells along with it.
    UiMotion::Pulse(play.object().AddComponent<host::AnimationController>(), play.object(), 0.05f,
                    1.6f);
    ui.Button(canvas, "ShopButton", "商店", {0.0f, -235.0f}, {400.0f, 124.0f}, Palette::kGold, 60)
        .onClick.Add(&menu, &MainMenu::ShopButtonClicked);
    co_await host::NextSlice{};
    // The panel slides out from under its button.
    BuildSettings(ui, canvas, menu, pages);
    ui.RoundButton(canvas, "SettingButton", ui.icons().Gear(), {840.0f, 450.0f}, 136.0f,
                   Palette::kBlue)
        .onClick.Add(&menu, &MainMenu::SettingButtonClicked);

    co_await host::NextSlice{};
    // Built before the dialogs, so their shade lies over it.
    host::Button& rateButton = ui.Button(canvas, "RateButton", "评价", {-780.0f, -445.0f},
                                         {280.0f, 104.0f}, Palette::kCard, 48);
    BuildRating(ui, canvas, rate);
    // The panel is known to RateApp only after BuildRating, so this copy and the opening click
    // below must stay behind that call.
    menu.ratePanel = rate.ratePanel;
    if (host::SceneObject* panel = rate.ratePanel.get())
        UiKit::ShowOnClick(rateButton, *panel, true);

    // Found by name among the canvas's objects, so both buttons must exist by now. The settings
    // panel is not listed, since BuildSettings has already pinned it.
    UiKit::Pin(canvas, {{"SettingButton", UiKit::kTopRight}, {"RateButton", UiKit::kBottomLeft}});
    co_await host::NextSlice{};
    // Built last, so the question lies over everything else on the canvas.
    menu.quitCanvas = &BuildQuit(ui, canvas, menu);
}
