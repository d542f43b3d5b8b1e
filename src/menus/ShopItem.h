#pragma once
// One offer. In a gameplay scene it is a tool's purchase pop-up that spends coins; in the
// shop it is an offer row whose button only checks the network.

#include <string>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
class Text;
}  // namespace host

class ShopItem : public host::Component {
public:
    ShopItem() { SetReceivesFrameHooks(false); }

    // For a tool pop-up the tool's name, which is also its ownership key.
    std::string itemName;
    int coinAmount = 0;
    bool buyUsingCoin = false;
    host::Ref<host::Text> coinText;
    host::Ref<host::SceneObject> notEnoughCoinPanel;
    host::Ref<host::Text> currencyText;

    void Buy();
    void CloseButtonClicked();
    void ShopButtonClicked();
    void ShopButtonClickedFromGamePlay();
    void OnCompletePurchase(const std::string& name);

protected:
    void OnEnable() override;

private:
    // Back to the running game, without this pop-up.
    void ClosePopUp();
};
