#include "publisher/BoxUiManager.h"

#include "core/KeepFirst.h"
#include "host/BuildSettings.h"
#include "host/PublisherSdk.h"
#include "host/SceneObject.h"
#include "host/World.h"

void BoxUiManager::OnCreate() {
    const auto& start = world().Get<host::BuildSettings>().advertStart();
    b_timeReach = start && world().app().Now().ticks > start->ticks;
    // Each load of the manager's scene brings another one; only the first is kept, so the
    // kept-alive panels do not pile up over a session.
    KeepFirst(*this, instance);
}

bool BoxUiManager::IsExpired(int year, int mouth, int date, int hour, int minute,
                             int second) const {
    const host::DateTime given = host::DateTime::FromCivil(year, mouth, date, hour, minute, second);
    return world().app().Now().ticks > given.ticks;
}

void BoxUiManager::ShowBoxHanler(const std::string& args) {
    if (args == "1001" && OpenboxForm) OpenboxForm->SetActive(true);
}

void BoxUiManager::ShowBox() {
    world().Get<host::PublisherServices>().sdk().OpenRewardBox();
}

void BoxUiManager::ShowAd() {
    world().Get<host::PublisherServices>().sdk().ShowInterstitial();
}
