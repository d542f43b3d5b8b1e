#pragma once
// Owns the reward-box panel for the whole run: shows it when the native side asks with
// "1001", and offers the reward-box and interstitial calls to authored buttons. Notes on
// creation whether the advert start moment of this build has passed.

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Object.h"

namespace host {
class SceneObject;
}

class BoxUiManager : public host::Component {
public:
    host::Ref<host::SceneObject> OpenboxForm;
    static inline host::Ref<BoxUiManager> instance;
    std::string proName;
    std::string cName;
    std::vector<std::string> Are;
    bool canShowAddThings = true;

    static host::Ref<BoxUiManager> ins() { return instance; }
    bool b_CanShowAddThings() const { return canShowAddThings; }
    bool b_CanShowAD() const { return b_timeReach; }

    // Whether the current local date-time is strictly later than the one given.
    bool IsExpired(int year, int mouth, int date, int hour, int minute, int second) const;
    // The native side's request; only the exact text "1001" shows the panel.
    void ShowBoxHanler(const std::string& args);
    void ShowBox();
    void ShowAd();

protected:
    void OnCreate() override;

private:
    bool b_timeReach = false;
};
