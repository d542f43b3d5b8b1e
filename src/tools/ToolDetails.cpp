/*
 * Keeps one tool button in step with the saved ownership flag. Set reads that flag from the
 * settings under the tool's name, on enabling and again when OnCompletePurchaseTool reports that
 * name; OnClick then relies on the stored isUnlocked to choose between selecting the tool and
 * offering the purchase.
 */
#include "tools/ToolDetails.h"

#include "core/GameManager.h"
#include "host/Button.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/World.h"
#include "menus/SoundController.h"
#include "presentation/TutorialController.h"

void ToolDetails::OnEnable() {
    // Read directly as well, since a purchase finished while the button was disabled sent it no
    // event.
    Set(Utility::ToolName(toolName));
    if (GameManager* manager = GameManager::instance.get())
        subscriptions_.Add(manager->OnCompletePurchaseTool.Subscribe(this, &ToolDetails::Set));
}

void ToolDetails::OnDisable() { subscriptions_.EndAll(); }

void ToolDetails::Set(const std::string& name) {
    if (name != Utility::ToolName(toolName)) return;
    // A missing key reads as 0, so the tool counts as locked.
    isUnlocked = world().settings().GetInt(name, 0) != 0;
    if (host::SceneObject* badge = lockObj.get()) badge->SetActive(!isUnlocked);
}

void ToolDetails::OnClick() {
    if (SoundController* sound = SoundController::instance.get()) sound->ButtonClickAudio();
    if (GameManager* manager = GameManager::instance.get()) {
        const int index = static_cast<int>(toolName);
        if (isUnlocked) {
            manager->SelectTool(index);
            manager->AllUitoolsDeactivate();
            // The selected tool's button shows as taken.
            if (auto* button = object().GetComponent<host::Button>()) button->interactable = false;
        } else {
            manager->ShowBuyPopUp(index);
        }
    }
    if (TutorialController* tutorial = TutorialController::instance.get())
        tutorial->TaskTutorials();
}
