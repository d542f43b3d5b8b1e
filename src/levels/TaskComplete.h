#pragma once
// The results screen: the snapshot of the finished work beside the goal, pass or fail, and
// the accuracy, time and coins counted up in a chain of short animations that ends by paying
// the coins; then Menu, Replay, Next and Shop.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/Object.h"
#include "host/Routine.h"

namespace host {
class Button;
class Image;
class SceneObject;
class Text;
struct Sprite;
}  // namespace host
class LevelController;

class TaskComplete : public host::Component {
public:
    host::Ref<host::Image> screenShotImage;
    host::Ref<host::Image> taskDefaultFaceImage;
    host::Ref<host::Image> taskImage;
    host::Ref<host::Text> levelNoText;
    host::Ref<host::Text> taskStatusText;
    host::Ref<host::Text> totalCoinText;
    host::Ref<host::Text> accuracyText;
    host::Ref<host::Image> accuracyImage;
    host::Ref<host::Text> timeTaken;
    host::Ref<host::Text> coinEarned;
    host::Ref<host::SceneObject> nextButton;
    host::Ref<host::SceneObject> coinEarnedObj;
    host::Ref<host::Text> coinearnedButtonText;
    host::Ref<host::SceneObject> congratulationPanel;
    host::Ref<host::SceneObject> downPanel;
    std::vector<host::Ref<host::Button>> downPanelButtons;
    std::array<std::shared_ptr<host::Sprite>, 3> defaultFace;
    int totalCoin = 0;
    host::Ref<host::SceneObject> coinAnimation;
    host::Ref<host::SceneObject> coinlooseAnimation;
    float speed = 35.0f;
    host::Ref<LevelController> mLevelController;

    int TotalCoin() const { return totalCoin; }
    void TotalCoin(int value);

    void SetParameter();
    void EnableDisableComponent(const std::string& status);
    void SetValueWithNoAnimation();
    int EarnedCoin() const;
    void CongoPageEnable();
    host::Routine MoveAccuracy(float accuracy);
    host::Routine TimerAnim(float seconds);
    host::Routine CoinAnim(int coins);
    host::Routine MoveCoinAnim(int coins);

    void MenuButtonClicked();
    void RePlayButtonClicked();
    void NextButtonClicked();
    void ShopButtonClicked();
    void OkButtonClicked();
    void PlayCoinSound();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    bool CurrentTaskPassed() const;
    void ShowAccuracy(float fill);
    void EnableDownPanel(bool on);
    // Menu, Replay and Next: click, a new track, the way out, then an interstitial.
    void LeaveWithNewMusic(const std::function<void()>& go);
};
