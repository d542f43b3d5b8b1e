#pragma once
// The rating panel: a row of stars. Four or five stars lead to the store page; one to three
// open a feedback form whose text goes to the publisher as a mail link. Both ways end on the
// main menu.

#include <memory>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Object.h"
#include "host/Routine.h"

namespace host {
class Button;
class InputField;
class SceneObject;
struct Sprite;
}  // namespace host

class RateApp : public host::Component {
public:
    RateApp() { SetReceivesFrameHooks(false); }

    // First star first.
    std::vector<host::Ref<host::Button>> ratebuttons;
    std::shared_ptr<host::Sprite> goldenstarSprite;
    host::Ref<host::SceneObject> sendMailPanel;
    host::Ref<host::InputField> inputfieldMail;
    host::Ref<host::SceneObject> ratePanel;

    // `no` is the star's count, 1 for the first.
    void RateStarOnclick(int no);
    host::Routine RateStarClick(int no);
    void OpenMailPanel();
    // Opens a mail link; the subject and body are percent-encoded, the address is used as is.
    void sendEmail(const std::string& toEmail, const std::string& emailSubject,
                   const std::string& emailBody);
    void SendButtonOnclick();
    void RedirectAppPge();
};
