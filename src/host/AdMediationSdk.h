/*
 * Puts ad calls behind an interface whose implementation can be swapped while the program runs.
 * AdMediation owns the current implementation and lends it out by reference.
 */
#pragma once
// The ad-mediation SDK: banners and interstitials. The default shows nothing and logs.

#include <memory>
#include <string>

namespace host {

class Log;
class World;

class AdMediationSdk {
public:
    enum class BannerPosition { Top, Bottom };
    virtual ~AdMediationSdk() = default;
    virtual void ShowBanner(const std::string& placementId, BannerPosition position) = 0;
    virtual bool IsInterstitialReady(const std::string& placementId) const = 0;
    virtual void ShowInterstitial(const std::string& placementId) = 0;
};

class SilentAdMediationSdk final : public AdMediationSdk {
public:
    explicit SilentAdMediationSdk(Log& log) : log_(log) {}
    void ShowBanner(const std::string& placementId, BannerPosition position) override;
    bool IsInterstitialReady(const std::string& placementId) const override;
    void ShowInterstitial(const std::string& placementId) override;

private:
    // Kept by reference, so the log must outlive this object.
    Log& log_;
};

class AdMediation {
public:
    explicit AdMediation(World& world);
    AdMediationSdk& sdk() { return *sdk_; }
    // Destroys the previous SDK, so references taken earlier from sdk() become invalid. The new
    // one must not be null, because sdk() dereferences it unchecked.
    void Install(std::unique_ptr<AdMediationSdk> sdk) { sdk_ = std::move(sdk); }

private:
    std::unique_ptr<AdMediationSdk> sdk_;
};

}  // namespace host
