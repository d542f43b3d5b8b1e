#pragma once
// The publisher services SDK as the game sees it: adverts, the reward box, publisher pages and
// messages from the native side. The default shows nothing, logs each call as one line and
// delivers a rewarded video's message at once.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Log;
class World;

class PublisherSdk {
public:
    using MessageHandler = std::function<void(const std::string&)>;
    virtual ~PublisherSdk() = default;

    virtual void ShowInterstitial() = 0;
    virtual void OpenRewardBox() = 0;
    // `messageName` is the native message delivered once the reward is earned.
    virtual void ShowRewardedVideo(const std::string& messageName) = 0;
    // The most recent handler for a name is the one that receives it.
    virtual void SubscribeNativeMessage(const std::string& name, MessageHandler handler) = 0;
    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenCustomerService() = 0;
    virtual void OpenMoreGames() = 0;
    virtual void HideVerificationLoading() = 0;
};

class SilentPublisherSdk final : public PublisherSdk {
public:
    explicit SilentPublisherSdk(Log& log) : log_(log) {}
    void ShowInterstitial() override;
    void OpenRewardBox() override;
    void ShowRewardedVideo(const std::string& messageName) override;
    void SubscribeNativeMessage(const std::string& name, MessageHandler handler) override;
    void OpenPrivacyPolicy() override;
    void OpenCustomerService() override;
    void OpenMoreGames() override;
    void HideVerificationLoading() override;
    // Delivers a native message as the device would.
    void Deliver(const std::string& name, const std::string& text);

private:
    Log& log_;
    std::map<std::string, MessageHandler> handlers_;
};

// The world's slot for the SDK, so a platform can install a real one.
class PublisherServices {
public:
    explicit PublisherServices(World& world);
    PublisherSdk& sdk() { return *sdk_; }
    void Install(std::unique_ptr<PublisherSdk> sdk) { sdk_ = std::move(sdk); }

private:
    std::unique_ptr<PublisherSdk> sdk_;
};

}  // namespace host
