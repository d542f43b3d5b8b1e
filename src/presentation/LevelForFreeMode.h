#pragma once
// The free-mode button of the level-selection screen: locked until level 20 is unlocked or
// free mode is bought for 1000 coins; each start plays the first task of a random level
// from 6 to 19 in the free-mode scene.

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
}

class LevelForFreeMode : public host::Component {
public:
    static constexpr int kPrice = 1000;

    host::Ref<host::SceneObject> lockObj;
    host::Ref<host::SceneObject> freeModeCanvas;
    host::Ref<host::SceneObject> notEnoughCoinPanel;
    // Carries the screen's coin balance.
    host::Ref<host::SceneObject> LevelSelectionCanvas;
    bool isUnlocked = false;

    void OnClick();
    // `index` counts levels from 1.
    void LevelButtonClicked(int index);
    void UnlockNow();
    void KeepPlaying();

    // A copy whose records (the level and every task in it) are new, so play never writes
    // into the level list's own records.
    template <class T>
    static T DeepCopy(const T& item) {
        return item.DeepCopy();
    }

protected:
    void OnFirstFrame() override;

private:
    int randomLevel = 0;
};
