#pragma once
// The publisher services SDK as the game sees it: adverts, the reward box, publisher pages and
// messages from the native side. The default is a stand-in for a machine without an advert
// network: it logs each call as one line, lets the game show a placeholder for each rewarded
// video, and answers reward-box requests as a native side would.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Event.h"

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

// The native message that asks the game to show its reward box, and the text it carries.
inline constexpr const char* kRewardBoxMessage = "ShowBoxHanler";
inline constexpr const char* kRewardBoxRequest = "1001";

class StandInPublisherSdk final : public PublisherSdk {
public:
    // The stand-in's native side offers the reward box on every third request (the main
    // menu's play button and the adverts after a free-mode game ask for it), so a player meets
    // it now and then rather than at every press of Play.
    static constexpr int kRewardBoxEvery = 3;

    explicit StandInPublisherSdk(World& world) : world_(world) {}
    void ShowInterstitial() override;
    void OpenRewardBox() override;
    // Online, raises `rewardedVideoRequested`; the reward's message arrives only when the
    // game's placeholder reports it watched through Deliver. Offline, nothing is shown and
    // nothing is earned.
    void ShowRewardedVideo(const std::string& messageName) override;
    void SubscribeNativeMessage(const std::string& name, MessageHandler handler) override;
    void OpenPrivacyPolicy() override;
    void OpenCustomerService() override;
    void OpenMoreGames() override;
    void HideVerificationLoading() override;
    // Delivers a native message as the device would.
    void Deliver(const std::string& name, const std::string& text);

    // The message name a watched placeholder is to deliver.
    Event<const std::string&> rewardedVideoRequested;

private:
    World& world_;
    std::map<std::string, MessageHandler> handlers_;
    int rewardBoxRequests_ = 0;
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
