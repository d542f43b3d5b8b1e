#include "menus/RateApp.h"

#include <string_view>

#include "core/Utility.h"
#include "host/BuildSettings.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "menus/LinkOpener.h"
#include "menus/MenuActions.h"

namespace {

// Every byte of the UTF-8 text outside the unreserved characters of RFC 3986 (letters,
// digits, "-", ".", "_", "~") becomes %XX, so the text can only ever be one link component.
std::string EscapeLinkComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                                (u >= '0' && u <= '9') || u == '-' || u == '.' || u == '_' ||
                                u == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}

}  // namespace

void RateApp::RateStarOnclick(int no) {
    StartRoutine(RateStarClick(no));
}

host::Routine RateApp::RateStarClick(int no) {
    // Stars are only ever lit here, never put out.
    for (size_t i = 0; i < ratebuttons.size() && static_cast<int>(i) < no; ++i)
        if (host::Button* star = ratebuttons[i].get())
            if (auto* image = star->object().GetComponent<host::Image>())
                image->sprite = goldenstarSprite;
    co_await host::WaitSeconds{0.5f};
    if (no <= 3) {
        OpenMailPanel();
    } else {
        RedirectAppPge();
        // Straight through the host: the loader's fade-out is skipped, its fade-in still runs.
        world().LoadScene(Utility::MAIN_MENU, host::LoadSceneMode::Single);
    }
}

void RateApp::OpenMailPanel() {
    MenuActions::SetActive(sendMailPanel, true);
    world().log().Write("mail");
}

void RateApp::sendEmail(const std::string& toEmail, const std::string& emailSubject,
                        const std::string& emailBody) {
    // Handed to the system opener as one argument; no shell ever sees it.
    LinkOpener::Open(world(), "mailto:" + toEmail + "?subject=" +
                                  EscapeLinkComponent(emailSubject) + "&body=" +
                                  EscapeLinkComponent(emailBody));
}

void RateApp::SendButtonOnclick() {
    MenuActions::SetActive(ratePanel, false);
    host::InputField* field = inputfieldMail.get();
    sendEmail(world().Get<host::BuildSettings>().feedbackAddress(), "FeedBack_Of_Quenvale",
              field ? field->text() : std::string());
    if (field) field->SetText("");
    MenuActions::SetActive(sendMailPanel, false);
    world().LoadScene(Utility::MAIN_MENU, host::LoadSceneMode::Single);
}

void RateApp::RedirectAppPge() {
    MenuActions::SetActive(ratePanel, false);
    MenuActions::ButtonClick();
    LinkOpener::Open(world(), "market://details?id=" +
                     world().Get<host::BuildSettings>().storePackageIdentifier());
}
