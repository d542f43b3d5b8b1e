#pragma once
// The level-selection screen: the coin total, the shop and back buttons, the marker on the
// furthest unlocked level, and the level pages.

#include <cstdint>
#include <vector>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
class Text;
}  // namespace host

class LevelSelection : public host::Component {
public:
    host::Ref<host::Text> totalCoinText;
    host::Ref<host::SceneObject> viewport;
    std::int32_t totalCoin = 0;
    host::Ref<host::SceneObject> scissorImage;
    std::vector<host::Ref<host::SceneObject>> parentOfLevel;

    // Setting it stores the value, shows it and writes it under the coin key.
    std::int32_t TotalCoin() const { return totalCoin; }
    void TotalCoin(std::int32_t value);

    void ShopButtonClicked();
    void BackButtonClicked();
    void SetScissorAnim();
    void UnlockAllLevel();
    void LockAllLevel();
    void GetCoin();

protected:
    void OnEnable() override;

private:
    // The levels there are: one button each on the pages, in order.
    int LevelCount() const;
};
