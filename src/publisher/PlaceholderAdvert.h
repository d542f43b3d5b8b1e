#pragma once
// Where no advert network is, a rewarded video is this placeholder: a panel that says it
// stands for an advert and counts five seconds down. The reward's message is delivered only
// when the count ends; closing the panel early forfeits it. One panel serves every rewarded
// request (the shop's coins, the reward box); a request while it shows is turned away. The
// component sits on an object that stays on; the panel is one of its children.

#include <string>

#include "host/Component.h"
#include "host/Object.h"
#include "host/Routine.h"

namespace host {
class SceneObject;
class StandInPublisherSdk;
class Text;
}  // namespace host

class PlaceholderAdvert : public host::Component {
public:
    static constexpr int kSeconds = 5;
    // The first one made; it lives for the whole run.
    static inline host::Ref<PlaceholderAdvert> instance;

    host::Ref<host::SceneObject> panel;
    host::Ref<host::Text> countdownText;

    // The panel's close button: no reward.
    void Close();
    bool showing() const { return showing_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const std::string& messageName);
    host::Routine CountDown(std::string messageName);
    host::StandInPublisherSdk* StandIn() const;

    bool showing_ = false;
};
