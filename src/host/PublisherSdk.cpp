/*
 * Logs each publisher request and imitates a native side for two of them. OpenRewardBox sends a
 * message on every third call, and ShowRewardedVideo raises an event if the network is reachable.
 * Messages go through Deliver, which runs the one handler stored under that name.
 */
#include "host/PublisherSdk.h"

#include "host/AppServices.h"
#include "host/Log.h"
#include "host/World.h"

namespace host {

void StandInPublisherSdk::ShowInterstitial() { world_.log().Write("PublisherSdk ShowInterstitial"); }

void StandInPublisherSdk::OpenRewardBox() {
    world_.log().Write("PublisherSdk OpenRewardBox");
    // Counts before testing, so the first two calls only log and the third delivers.
    if (++rewardBoxRequests_ % kRewardBoxEvery == 0) Deliver(kRewardBoxMessage, kRewardBoxRequest);
}

void StandInPublisherSdk::ShowRewardedVideo(const std::string& messageName) {
    world_.log().Write("PublisherSdk ShowRewardedVideo " + messageName);
    if (!world_.app().IsNetworkReachable()) {
        world_.log().Write("PublisherSdk no advert while offline");
        return;
    }
    rewardedVideoRequested.Raise(messageName);
}

void StandInPublisherSdk::SubscribeNativeMessage(const std::string& name, MessageHandler handler) {
    world_.log().Write("PublisherSdk SubscribeNativeMessage " + name);
    handlers_[name] = std::move(handler);
}

void StandInPublisherSdk::OpenPrivacyPolicy() { world_.log().Write("PublisherSdk OpenPrivacyPolicy"); }

void StandInPublisherSdk::OpenCustomerService() {
    world_.log().Write("PublisherSdk OpenCustomerService");
}

void StandInPublisherSdk::OpenMoreGames() { world_.log().Write("PublisherSdk OpenMoreGames"); }

void StandInPublisherSdk::HideVerificationLoading() {
    world_.log().Write("PublisherSdk HideVerificationLoading");
}

void StandInPublisherSdk::Deliver(const std::string& name, const std::string& text) {
    auto it = handlers_.find(name);
    // A message without a handler is dropped, not queued, so subscribing later does not recover
    // it.
    if (it == handlers_.end()) return;
    // Copy: the handler may subscribe again while it runs.
    MessageHandler handler = it->second;
    handler(text);
}

// Filled at construction, so sdk() is usable before any Install.
PublisherServices::PublisherServices(World& world)
    : sdk_(std::make_unique<StandInPublisherSdk>(world)) {}

}  // namespace host
