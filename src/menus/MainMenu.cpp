/*
 * Runs the main menu. The first frame starts the rating timer and brings the stored sound and
 * music switches into the SoundController; after that the button handlers and the back key drive
 * it. Handlers reach sound and scene loading through MenuActions, and store links go through
 * LinkOpener. canClickSetting holds off further presses while the settings panel slides, and
 * showing the quit panel from the back key stops the clock.
 */
#include "menus/MainMenu.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/Utility.h"
#include "host/AnimationController.h"
#include "host/BuildSettings.h"
#include "host/Button.h"
#include "host/DateTime.h"
#include "host/Image.h"
#include "host/Input.h"
#include "host/SceneObject.h"
#include "host/Texts.h"
#include "host/World.h"
#include "menus/LinkOpener.h"
#include "menus/MenuActions.h"

namespace {

const std::string kSysString = "sysString";
constexpr std::int64_t kTicksPerHour = 3600 * host::DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// The whole text as a decimal 64-bit number, or nothing.
std::optional<std::int64_t> ParseDecimal(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so ptr must have reached the end:
    // "12a" is refused, as is a number too large for 64 bits.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A span of ticks as "[-][d.]hh:mm:ss[.fffffff]".
std::string FormatElapsed(std::int64_t ticks) {
    const bool negative = ticks < 0;
    // Negating the smallest 64-bit value would overflow, so one is added before the negation and
    // again afterwards as unsigned: -5 becomes 4, then 5.
    const std::uint64_t t =
        negative ? static_cast<std::uint64_t>(-(ticks + 1)) + 1 : static_cast<std::uint64_t>(ticks);
    const std::uint64_t perSecond = host::DateTime::kTicksPerSecond;
    const std::uint64_t days = t / kTicksPerDay;
    const std::uint64_t seconds = t / perSecond;
    const std::uint64_t fraction = t % perSecond;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%s", negative ? "-" : "");
    if (days > 0)
        n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    // The hours wrap at 24 because whole days are already written: 30 hours give "1.06:00:00".
    n += std::snprintf(buf + n, sizeof buf - n, "%02llu:%02llu:%02llu",
                       static_cast<unsigned long long>(seconds / 3600 % 24),
                       static_cast<unsigned long long>(seconds / 60 % 60),
                       static_cast<unsigned long long>(seconds % 60));
    if (fraction > 0)
        std::snprintf(buf + n, sizeof buf - n, ".%07llu",
                      static_cast<unsigned long long>(fraction));
    return buf;
}

// The picture belongs to an Image on the button's own object; without a button or Image nothing
// changes.
void ShowSprite(const host::Ref<host::Button>& button,
                const std::shared_ptr<host::Sprite>& sprite) {
    if (host::Button* b = button.get())
        if (auto* image = b->object().GetComponent<host::Image>()) image->sprite = sprite;
}

}  // namespace

void MainMenu::OnEnable() {
    MenuActions::SetActive(eventSystem, true);
}

void MainMenu::OnFirstFrame() {
    StartRoutine(NewRatePanelArriving());
    RestoreSwitch(Utility::Sound, &SoundController::isSoundOn, soundButton, soundSprite,
                  &SoundController::SoundButtonClicked);
    RestoreSwitch(Utility::Music, &SoundController::isMusicOn, musicButton, musicSprite,
                  &SoundController::MusicButtonClicked);
}

// With 1 stored, isOn is set to false, sprites[0] (the on picture) is shown and flip turns the
// switch on. With 0 stored, isOn becomes true, sprites[1] is shown and flip turns it off.
void MainMenu::RestoreSwitch(const std::string& key, bool SoundController::*isOn,
                             const host::Ref<host::Button>& button,
                             const std::array<std::shared_ptr<host::Sprite>, 2>& sprites,
                             Switch flip) {
    host::SettingsStore& store = world().settings();
    // A result of -1 means the key was never stored, so a new player starts with the switch on.
    // This is written even when there is no SoundController.
    if (store.GetInt(key, -1) == -1) store.SetInt(key, 1);
    SoundController* sound = SoundController::instance.get();
    if (!sound) return;
    // Set to the opposite of the stored state, so that the controller's own switch flips it
    // back, applies the mutes and stores it again.
    sound->*isOn = store.GetInt(key, 0) == 0;
    ShowSprite(button, sprites[sound->*isOn ? 1 : 0]);
    (sound->*flip)();
}

void MainMenu::OnFrame() {
    if (!world().Get<host::Input>().backKeyWentDown()) return;
    host::SceneObject* quit = quitCanvas.get();
    if (!quit) return;
    // The panel's own active state decides the direction, so the key still works correctly after
    // NoButtonClicked has closed the panel.
    const bool showing = quit->activeSelf();
    quit->SetActive(!showing);
    world().time().SetTimeScale(showing ? 1.0f : 0.0f);
}

void MainMenu::YesButtonClicked() {
    MenuActions::ButtonClick();
    world().app().Quit();
}

void MainMenu::NoButtonClicked() {
    MenuActions::ButtonClick();
    MenuActions::SetActive(quitCanvas, false);
    world().time().SetTimeScale(1.0f);
}

void MainMenu::PlayButtonClicked() {
    // The load runs as a routine behind the fade, so the advert calls below don't wait for the
    // scene to change.
    MenuActions::LoadScene(Utility::LEVEL_SELECTION);
    host::PublisherSdk& sdk = world().Get<host::PublisherServices>().sdk();
    sdk.ShowInterstitial();
    sdk.OpenRewardBox();
}

void MainMenu::ShopButtonClicked() {
    MenuActions::ButtonClick();
    // ShopController::BackButtonClicked reads this to find its way back, so it is stored before
    // the shop loads.
    world().settings().SetString(Utility::LAST_STATE, Utility::MAIN_MENU);
    MenuActions::LoadScene(Utility::SHOP);
    MenuActions::ShowInterstitial(world());
}

void MainMenu::SettingButtonClicked() {
    if (!canClickSetting) return;
    MenuActions::ButtonClick();
    canClickSetting = false;
    // Must start before the flip: with the panel closed the flag is false and PlayAnimation sends
    // isOpen 1. Flipped first, it would send 0 and the panel would not open.
    StartRoutine(PlayAnimation());
    isSettingPanelOpen = !isSettingPanelOpen;
}

host::Routine MainMenu::PlayAnimation() {
    // Runs before the caller flips the state: the panel heads for the other one.
    if (host::AnimationController* a = anim.get())
        a->SetInteger("isOpen", isSettingPanelOpen ? 0 : 1);
    co_await host::WaitSeconds{animLength};
    canClickSetting = true;
}

void MainMenu::RateButtonClicked() {
    MenuActions::ButtonClick();
    LinkOpener::Open(world(), "market://details?id=" +
                     world().Get<host::BuildSettings>().storePackageIdentifier());
}

void MainMenu::MoreGamesButtonClicked() {
    MenuActions::ButtonClick();
    LinkOpener::Open(world(), "market://search?q=pub:" +
                     world().Get<host::BuildSettings>().publisherStoreName());
}

void MainMenu::LanguageButtonClicked() {
    MenuActions::ButtonClick();
    host::Texts& texts = world().Get<host::Texts>();
    // Any language other than Chinese, not just English, changes to Chinese.
    const host::Language next = texts.language() == host::Language::Chinese
                                    ? host::Language::English
                                    : host::Language::Chinese;
    texts.SetLanguage(next);
    world().settings().SetString(std::string(host::Texts::kSettingsKey),
                                 std::string(host::Texts::Code(next)));
    MenuActions::LoadScene(Utility::MAIN_MENU);
}

void MainMenu::PressSwitch(bool SoundController::*isOn, const host::Ref<host::Button>& button,
                           const std::array<std::shared_ptr<host::Sprite>, 2>& sprites,
                           Switch flip) {
    MenuActions::ButtonClick();
    SoundController* sound = SoundController::instance.get();
    if (!sound) return;
    // The picture of the state before the switch is the one for the state after it.
    ShowSprite(button, sprites[sound->*isOn ? 1 : 0]);
    (sound->*flip)();
}

void MainMenu::SoundButtonClicked() {
    PressSwitch(&SoundController::isSoundOn, soundButton, soundSprite,
                &SoundController::SoundButtonClicked);
}

void MainMenu::MusicButtonClicked() {
    PressSwitch(&SoundController::isMusicOn, musicButton, musicSprite,
                &SoundController::MusicButtonClicked);
}

host::Routine MainMenu::EnableTitleArt() {
    co_await host::WaitSeconds{1.0f};
    MenuActions::SetActive(titleArt, true);
    MenuActions::SetActive(eventSystem, true);
}

// Utility::Firsttime moves from 0 to 1 to 2: at 0 the time is stamped, at 1 the time since the
// stamp is measured, and at 2 nothing more is done. OnFirstFrame starts this check once, so the
// step to 2 comes at a later opening of the menu, not at the moment the limit is reached.
host::Routine MainMenu::NewRatePanelArriving() {
    co_await host::WaitSeconds{0.05f};
    host::SettingsStore& store = world().settings();
    const host::DateTime now = world().app().Now();
    const int state = store.GetInt(Utility::Firsttime, 0);
    if (state == 0) {
        // The stamp is written before the state, because state 1 relies on finding it.
        store.SetString(kSysString, std::to_string(now.ToBinary()));
        store.SetInt(Utility::Firsttime, 1);
    } else if (state == 1) {
        const std::optional<std::int64_t> packed = ParseDecimal(store.GetString(kSysString, ""));
        if (!packed) co_return;
        const host::DateTime oldDate = host::DateTime::FromBinary(*packed);
        // 11 h 59 min gives 0 days and 11 hours, so the state stays 1. 12 hours pass by the hours,
        // and 26 hours by the day although only 2 hours remain. A clock set back 5 hours gives 0
        // and -5 and doesn't pass.
        const std::int64_t elapsed = now.ticks - oldDate.ticks;
        world().log().Write("oldDate: " + oldDate.ToString());
        world().log().Write("Difference: " + FormatElapsed(elapsed));
        // Whole days and the hours beyond them, as a clock set back reads negative in both.
        if (elapsed / kTicksPerDay > 0 || elapsed % kTicksPerDay / kTicksPerHour >= 12)
            store.SetInt(Utility::Firsttime, 2);
    }
}
