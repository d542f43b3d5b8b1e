#include "publisher/PlaceholderAdvert.h"

#include "core/KeepFirst.h"
#include "host/PublisherSdk.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"

host::StandInPublisherSdk* PlaceholderAdvert::StandIn() const {
    // A real SDK plays its own adverts; only the stand-in needs this panel.
    return dynamic_cast<host::StandInPublisherSdk*>(&world().Get<host::PublisherServices>().sdk());
}

void PlaceholderAdvert::OnCreate() {
    // A later load of the start-up scene brings another; one panel is enough.
    KeepFirst(*this, instance);
}

void PlaceholderAdvert::OnEnable() {
    if (instance.get() != this) return;
    if (host::StandInPublisherSdk* sdk = StandIn())
        sdk->rewardedVideoRequested.Add(this, &PlaceholderAdvert::Show);
}

void PlaceholderAdvert::OnDisable() {
    if (host::StandInPublisherSdk* sdk = StandIn())
        sdk->rewardedVideoRequested.Remove(this, &PlaceholderAdvert::Show);
}

void PlaceholderAdvert::Show(const std::string& messageName) {
    if (showing_) {
        world().log().Write("PlaceholderAdvert busy, turned away " + messageName);
        return;
    }
    StartRoutine(CountDown(messageName));
}

host::Routine PlaceholderAdvert::CountDown(std::string messageName) {
    showing_ = true;
    if (host::SceneObject* p = panel.get()) p->SetActive(true);
    // Real seconds: an advert runs on while the game is paused beneath it.
    for (int left = kSeconds; left > 0; --left) {
        if (host::Text* text = countdownText.get()) text->text = std::to_string(left);
        co_await host::WaitRealSeconds{1.0f};
    }
    showing_ = false;
    if (host::SceneObject* p = panel.get()) p->SetActive(false);
    if (host::StandInPublisherSdk* sdk = StandIn()) sdk->Deliver(messageName, "");
}

void PlaceholderAdvert::Close() {
    showing_ = false;
    StopAllRoutines();
    if (host::SceneObject* p = panel.get()) p->SetActive(false);
}
