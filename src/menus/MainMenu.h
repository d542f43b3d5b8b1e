#pragma once
// The main menu: play, shop, the sliding settings panel with the sound and music switches,
// store links, a quit confirmation on the back key, and the rating timer that notes when the
// player has had the game for twelve hours.

#include <array>
#include <memory>

#include "host/Component.h"
#include "host/Object.h"
#include "host/Routine.h"

namespace host {
class AnimationController;
class Button;
class SceneObject;
struct Sprite;
}  // namespace host

class SoundController;

class MainMenu : public host::Component {
public:
    host::Ref<host::AnimationController> anim;
    // Index 0 while the switch is on, 1 while off.
    std::array<std::shared_ptr<host::Sprite>, 2> musicSprite;
    std::array<std::shared_ptr<host::Sprite>, 2> soundSprite;
    host::Ref<host::Button> soundButton;
    host::Ref<host::Button> musicButton;
    bool isSettingPanelOpen = false;
    bool canClickSetting = true;
    float animLength = 1.0f;
    host::Ref<host::SceneObject> titleArt;
    host::Ref<host::SceneObject> quitCanvas;
    host::Ref<host::SceneObject> ratePanel;
    host::Ref<host::SceneObject> eventSystem;

    void YesButtonClicked();
    void NoButtonClicked();
    void PlayButtonClicked();
    void ShopButtonClicked();
    void SettingButtonClicked();
    void RateButtonClicked();
    void MoreGamesButtonClicked();
    // Switches the game to the other language, stores the choice and opens the menu in it.
    void LanguageButtonClicked();
    void SoundButtonClicked();
    void MusicButtonClicked();
    host::Routine PlayAnimation();
    host::Routine EnableTitleArt();
    host::Routine NewRatePanelArriving();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    using Switch = void (SoundController::*)();
    // Brings one stored switch into the sound controller and onto its button.
    void RestoreSwitch(const std::string& key, bool SoundController::*isOn,
                       const host::Ref<host::Button>& button,
                       const std::array<std::shared_ptr<host::Sprite>, 2>& sprites, Switch flip);
    // One press of a switch button.
    void PressSwitch(bool SoundController::*isOn, const host::Ref<host::Button>& button,
                     const std::array<std::shared_ptr<host::Sprite>, 2>& sprites, Switch flip);
};
