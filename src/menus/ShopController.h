#pragma once
// The shop screen: the coin total, the rewarded video that credits 500 coins, and the way back
// to the scene the shop was opened from (or back to the paused gameplay beneath it).

#include <string>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
class Text;
}  // namespace host

class ShopController : public host::Component {
public:
    static inline host::Ref<ShopController> instance;
    host::Ref<host::SceneObject> overlay;
    host::Ref<host::Text> totalCoinText;
    int totalCoin = 0;
    host::Ref<host::SceneObject> nointerconnectionpanelGameobject;
    static inline const std::string key_AddMoney = "key_AddMoney";

    int TotalCoin() const { return totalCoin; }
    // Shows the total and stores it.
    void TotalCoin(int value);

    // Asks for the rewarded video; the coins come later with its message.
    void AddTotalCoin();
    void AddMoney();
    void BackButtonClicked();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};
