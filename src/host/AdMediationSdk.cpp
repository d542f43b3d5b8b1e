/*
 * Implements the silent default, which answers every show call with a log line and never reports
 * an interstitial as ready.
 */
#include "host/AdMediationSdk.h"

#include "host/Log.h"
#include "host/World.h"

namespace host {

void SilentAdMediationSdk::ShowBanner(const std::string& placementId, BannerPosition position) {
    log_.Write("AdMediation ShowBanner " + placementId +
               (position == BannerPosition::Top ? " top" : " bottom"));
}

bool SilentAdMediationSdk::IsInterstitialReady(const std::string&) const { return false; }

void SilentAdMediationSdk::ShowInterstitial(const std::string& placementId) {
    log_.Write("AdMediation ShowInterstitial " + placementId);
}

// Starting with the silent SDK gives sdk() an object to return before any Install.
AdMediation::AdMediation(World& world) : sdk_(std::make_unique<SilentAdMediationSdk>(world.log())) {}

}  // namespace host
