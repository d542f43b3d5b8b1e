#include "host/PublisherSdk.h"

#include "host/Log.h"
#include "host/World.h"

namespace host {

void SilentPublisherSdk::ShowInterstitial() { log_.Write("PublisherSdk ShowInterstitial"); }

void SilentPublisherSdk::OpenRewardBox() { log_.Write("PublisherSdk OpenRewardBox"); }

void SilentPublisherSdk::ShowRewardedVideo(const std::string& messageName) {
    log_.Write("PublisherSdk ShowRewardedVideo " + messageName);
    Deliver(messageName, "");
}

void SilentPublisherSdk::SubscribeNativeMessage(const std::string& name, MessageHandler handler) {
    log_.Write("PublisherSdk SubscribeNativeMessage " + name);
    handlers_[name] = std::move(handler);
}

void SilentPublisherSdk::OpenPrivacyPolicy() { log_.Write("PublisherSdk OpenPrivacyPolicy"); }

void SilentPublisherSdk::OpenCustomerService() { log_.Write("PublisherSdk OpenCustomerService"); }

void SilentPublisherSdk::OpenMoreGames() { log_.Write("PublisherSdk OpenMoreGames"); }

void SilentPublisherSdk::HideVerificationLoading() { log_.Write("PublisherSdk HideVerificationLoading"); }

void SilentPublisherSdk::Deliver(const std::string& name, const std::string& text) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return;
    // Copy: the handler may subscribe again while it runs.
    MessageHandler handler = it->second;
    handler(text);
}

PublisherServices::PublisherServices(World& world)
    : sdk_(std::make_unique<SilentPublisherSdk>(world.log())) {}

}  // namespace host
