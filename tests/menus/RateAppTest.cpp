/*
 * These tests build a small rating scene by hand and follow a player's rating to its end. Tapping
 * a star lights it and those below it, and half a second later the panel either asks for feedback
 * or opens the store and returns to the menu. Sending feedback turns the typed text into one
 * escaped mail link, clears and hides the panels, and loads the main menu. Links are recorded by
 * the fake application, and time moves only through the driver.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Utility.h"
#include "host/InputField.h"
#include "host/Sprite.h"
#include "menus/RateApp.h"
#include "support/MenuFixture.h"

namespace {

// The rating panel over the main menu: five stars, and below them the hidden feedback form
// with its multi-line text field and send button.
void BuildRating(host::Scene& scene, host::World&) {
    host::SceneObject& canvas = MenuFixture::MakeCanvas(scene);
    auto& rate = canvas.AddComponent<RateApp>();
    rate.goldenstarSprite = std::make_shared<host::Sprite>();
    rate.goldenstarSprite->name = "golden star";
    host::SceneObject& panel = MenuFixture::Element(canvas, "RatePanel", {0, 300}, {1200, 300});
    rate.ratePanel = &panel;
    for (int no = 1; no <= 5; ++no) {
        // Star centres lie 240 apart around the middle: star 1 at -480, star 3 at 0 and star 5 at
        // 480.
        host::Button& star =
            MenuFixture::MakeButton(panel, "Star" + std::to_string(no),
                                    {-480.0f + 240.0f * static_cast<float>(no - 1), 0}, {160, 160});
        // The star number is captured by value because the loop variable is gone when the button
        // is pressed. The component is captured by reference, and it lives in the same scene as
        // the button.
        star.onClick.Add(&rate, [&rate, no] { rate.RateStarOnclick(no); });
        rate.ratebuttons.emplace_back(&star);
    }
    host::SceneObject& mail = MenuFixture::Element(canvas, "MailPanel", {0, -250}, {1200, 500});
    host::SceneObject& fieldObject =
        MenuFixture::MakeImage(mail, "Feedback", {0, 50}, {1000, 300}).object();
    auto& field = fieldObject.AddComponent<host::InputField>();
    field.multiLine = true;
    field.textComponent = &MenuFixture::MakeText(fieldObject, "Typed");
    rate.inputfieldMail = &field;
    MenuFixture::MakeButton(mail, "Send", {0, -180})
        .onClick.Add(&rate, &RateApp::SendButtonOnclick);
    // Hidden only after its children are built and wired; a low rating is what shows it.
    mail.SetActive(false);
    rate.sendMailPanel = &mail;
}

// Ends right where the escaped text begins, so a test can append the expected body or cut this
// length off the front.
constexpr const char* kMailStart =
    "mailto:feedback@quenvale.example?subject=FeedBack_Of_Quenvale&body=";

class RateAppTest : public MenuFixture {
protected:
    RateAppTest() {
        StartServices();
        world.RegisterScene("Rating", BuildRating);
        // Sending and high ratings both load the menu, so the scene name has to be registered. A
        // single root object is enough, since only the active scene's name is checked.
        world.RegisterScene(Utility::MAIN_MENU,
                            [](host::Scene& s, host::World&) { s.CreateRoot("Menu"); });
        world.LoadSceneNow("Rating");
        driver.Step();
    }
    RateApp& rate() { return FindComponent<RateApp>("Canvas"); }
    // A star is lit when its image holds the very sprite object kept as the golden one. Star
    // numbers run from 1, the list from 0.
    bool lit(int no) {
        host::Button& star = Live(rate().ratebuttons.at(static_cast<size_t>(no - 1)));
        return Live(star.object().GetComponent<host::Image>()).sprite == rate().goldenstarSprite;
    }
    host::SceneObject& mailPanel() { return Live(rate().sendMailPanel); }
    host::InputField& field() { return Live(rate().inputfieldMail); }
    // Types into the feedback field as a player does: a tap to focus it, then the keys.
    void TypeFeedback(const std::string& text) {
        Tap(field());
        driver.TypeText(text);
        driver.Step();
    }
};

// toStore tells the two outcomes apart: false expects the feedback form, true the store link.
struct StarCase {
    int no;
    bool toStore;
};

class RateAppStars : public RateAppTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RateAppStars, LowRatingsAskForFeedbackHighOnesGoToTheStore) {
    const StarCase& c = GetParam();
    Tap(Find("Star" + std::to_string(c.no)));
    // With three stars tapped, 1 to 3 must be golden and 4 and 5 must not.
    for (int no = 1; no <= 5; ++no) EXPECT_EQ(lit(no), no <= c.no) << no;
    // Nothing more happens for half a second.
    driver.RunSeconds(0.4f);
    EXPECT_FALSE(mailPanel().activeSelf());
    EXPECT_TRUE(app().links.empty());
    // Brings the total to a little over half a second, so the delayed step has now run.
    driver.RunSeconds(0.15f);
    if (c.toStore) {
        EXPECT_EQ(app().links,
                  std::vector<std::string>{"market://details?id=com.quenvale.barber3d"});
        EXPECT_EQ(clicks(), 1u);
        EXPECT_EQ(activeScene(), Utility::MAIN_MENU);
    } else {
        EXPECT_TRUE(mailPanel().activeSelf());
        EXPECT_EQ(log.Count("mail"), 1);
        EXPECT_TRUE(app().links.empty());
        EXPECT_EQ(activeScene(), "Rating");
        // The feedback form joins the rating panel and does not replace it, so the player can
        // still tap another star.
        EXPECT_TRUE(Live(rate().ratePanel).activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RateAppStars,
                         ::testing::Values(StarCase{1, false}, StarCase{2, false},
                                           StarCase{3, false}, StarCase{4, true},
                                           StarCase{5, true}),
                         [](const auto& p) { return "stars_" + std::to_string(p.param.no); });

TEST_F(RateAppTest, LowerStarAfterAHigherOneLeavesTheHigherLit) {
    Tap(Find("Star3"));
    // Lets the first rating finish its delayed step before the second star is tapped.
    driver.RunSeconds(0.6f);
    Tap(Find("Star1"));
    driver.RunSeconds(0.6f);
    // Tapping star 1 after star 3 only lights stars and never puts one out. Both ratings are low,
    // so "mail" is logged twice.
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(lit(2));
    EXPECT_TRUE(lit(3));
    EXPECT_FALSE(lit(4));
    EXPECT_EQ(log.Count("mail"), 2);
}

struct FeedbackCase {
    const char* name;
    const char* typed;
    const char* body;  // as it must appear after "&body="
};

class RateAppFeedback : public RateAppTest, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(RateAppFeedback, FeedbackArrivesAsOneEscapedMailLinkAndNothingElse) {
    // Any low rating would do; it is needed to show the form, which starts hidden.
    Tap(Find("Star2"));
    driver.RunSeconds(0.6f);
    TypeFeedback(GetParam().typed);
    // Confirms that the keys reached the field unchanged, so a wrong link later points to the
    // escaping and not to the typing.
    ASSERT_EQ(field().text(), GetParam().typed);
    // The panel's last look before the menu replaces it, taken late in each frame.
    struct {
        // The starting values are the opposite of what is expected at the end, so the test fails
        // if the hook never gets a sample.
        std::string text = "unset";
        bool mailShown = true;
        bool rateShown = true;
    } last;
    // Sending replaces the scene, after which the panels can no longer be read. The hook therefore
    // samples them each frame, and once the canvas or its component is gone it leaves the last
    // sample untouched.
    world.AddPhaseHook(host::World::Phase::Late, &last, [&] {
        host::SceneObject* canvas = world.FindObject("Canvas");
        if (RateApp* r = canvas ? canvas->GetComponent<RateApp>() : nullptr)
            last = {Live(r->inputfieldMail).text(), Live(r->sendMailPanel).activeSelf(),
                    Live(r->ratePanel).activeSelf()};
    });
    Tap(Find("Send"));
    // The hook writes to a local variable, so it must be gone before this function returns. The
    // address of that variable is the key it was added under.
    world.RemovePhaseHooks(&last);
    ASSERT_EQ(app().links.size(), 1u);
    const std::string& link = app().links.front();
    EXPECT_EQ(link, std::string(kMailStart) + GetParam().body);
    // Past the fixed start only unreserved characters and escapes remain.
    const std::string body = link.substr(std::string(kMailStart).size());
    EXPECT_EQ(body.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
              std::string::npos);
    EXPECT_EQ(app().quitCount, 0);
    EXPECT_EQ(last.text, "");
    EXPECT_FALSE(last.mailShown);
    EXPECT_FALSE(last.rateShown);
    EXPECT_EQ(activeScene(), Utility::MAIN_MENU);
}

// Escaping works on UTF-8 bytes: the four-byte character becomes four escapes and each Chinese
// character three. A space turns into %20 and not a plus, and a typed percent sign into %25, so it
// cannot be read as the start of an escape.
INSTANTIATE_TEST_SUITE_P(
    Table, RateAppFeedback,
    ::testing::Values(
        FeedbackCase{"empty", "", ""},
        FeedbackCase{"plain", "Great-game_v1.2~", "Great-game_v1.2~"},
        FeedbackCase{
            "shell_and_link_syntax",
            "He said \"hi\"; rm -rf ~ $(reboot) & a=b?c#d/e%f+g\n'第二行' ok.\n`id`|x",
            "He%20said%20%22hi%22%3B%20rm%20-rf%20~%20%24%28reboot%29%20%26%20a%3Db%3Fc%23d%2Fe%"
            "25f%2Bg%0A%27%E7%AC%AC%E4%BA%8C%E8%A1%8C%27%20ok.%0A%60id%60%7Cx"},
        FeedbackCase{"four_byte_character", "👍", "%F0%9F%91%8D"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RateAppTest, SendingWithoutTypingStillOpensTheMail) {
    Tap(Find("Star1"));
    driver.RunSeconds(0.6f);
    Tap(Find("Send"));
    // With nothing typed the link is the fixed start alone, with an empty body.
    EXPECT_EQ(app().links, std::vector<std::string>{kMailStart});
}

}  // namespace
