/*
 * Sends banner and interstitial requests to the ad-mediation SDK under the placement identifiers
 * that OnCreate copies from the build settings. Showing relies on those identifiers, so creation
 * has to come first.
 */
#include "publisher/FacebookAudienceNetwork.h"

#include "core/KeepFirst.h"
#include "host/AdMediationSdk.h"
#include "host/BuildSettings.h"
#include "host/Log.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace {
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void FacebookAudienceNetwork::OnCreate() {
    // A duplicate stops here and never reads the settings; the first instance keeps serving.
    if (!KeepFirst(*this, instance)) return;
    const host::BuildSettings& settings = world().Get<host::BuildSettings>();
    bannerPlacementID = settings.bannerPlacementId();
    interstitialPlacementID = settings.interstitialPlacementId();
}

void FacebookAudienceNetwork::ShowBanner() {
    world().log().Write(std::string("Show banner FAN : ") + TrueFalse(isLoadedBanner));
    world().Get<host::AdMediation>().sdk().ShowBanner(bannerPlacementID,
                                                      host::AdMediationSdk::BannerPosition::Top);
}

void FacebookAudienceNetwork::HideBanner() {
    world().log().Write(std::string("Hide banner FAN : ") + TrueFalse(isLoadedBanner));
}

void FacebookAudienceNetwork::ShowInterstitial() {
    world().log().Write(std::string("Show interstitial FAN : ") + TrueFalse(isLoadedInterstial));
    host::AdMediationSdk& ads = world().Get<host::AdMediation>().sdk();
    // The SDK's own readiness decides, not `isLoadedInterstial`, which is only logged. When
    // nothing is ready the request is dropped without a retry.
    if (ads.IsInterstitialReady(interstitialPlacementID))
        ads.ShowInterstitial(interstitialPlacementID);
}
