#pragma once
// The banner and the interstitial through the ad-mediation SDK, with this build's placement
// identifiers. Lives for the whole run; a second one arriving with a later load goes away.

#include <string>

#include "host/Component.h"
#include "host/Object.h"

class FacebookAudienceNetwork : public host::Component {
public:
    FacebookAudienceNetwork() { SetReceivesFrameHooks(false); }

    static inline host::Ref<FacebookAudienceNetwork> instance;
    std::string bannerPlacementID;
    std::string interstitialPlacementID;
    // Nothing loads adverts ahead, so these stay false.
    bool isLoadedBanner = false;
    bool isLoadedInterstial = false;

    // The mediation SDK loads on demand; authored controls may still call these.
    void LoadBanner() {}
    void LoadInterstitial() {}
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();

protected:
    void OnCreate() override;
};
