// Levels played from the main menu as a player plays them: a beard cut and then the wash of
// that very beard, and a hair cut through both of its phases. The tool bar's buttons, the
// pieces on the face and the task's result are read from what the scripts print.
#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedPlay.h"
#include "core/Utility.h"

namespace {

using ShownList = std::vector<std::pair<std::string, bool>>;

// What `print active` said after one `print scene`: the beard pieces (named by number) by
// name, and every other object in order.
struct SceneShowing {
    std::map<std::string, bool> pieces;
    ShownList others;
};

class WashAndHairPlaythrough : public ScriptedPlay {
protected:
    // The `print active` lines grouped under the `print scene` line before them.
    std::map<std::string, SceneShowing> LooksByScene() const {
        std::map<std::string, SceneShowing> looks;
        SceneShowing* current = nullptr;
        for (const nlohmann::json& line : printed()) {
            if (line.contains("scene") && !line.contains("frame")) {
                current = &looks[line["scene"].get<std::string>()];
            } else if (current && line.contains("active")) {
                const std::string name = line["object"].get<std::string>();
                const bool active = line["active"].get<bool>();
                if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])))
                    current->pieces[name] = active;
                else
                    current->others.emplace_back(name, active);
            }
        }
        return looks;
    }

    // Every `print active` line in order.
    ShownList AllShowing() const {
        ShownList out;
        for (const nlohmann::json& line : With("active"))
            out.emplace_back(line["object"].get<std::string>(), line["active"].get<bool>());
        return out;
    }

    std::vector<nlohmann::json> Keys() const { return With("key"); }
};

TEST_F(WashAndHairPlaythrough, ACutThenTheWashOfThatBeardCompletesTheLevel) {
    // Level 3 unlocked, with the coins levels 1 and 2 pay.
    store().SetInt(Utility::LEVEL_NUMBER + "3", 1);
    store().SetInt(Utility::COIN, 150);
    ASSERT_EQ(Play("level3-cut-then-wash"), 0) << Output();

    const std::vector<nlohmann::json> states = States();
    ASSERT_EQ(states.size(), 8u) << Output();
    const nlohmann::json& cutResult = states[1];
    EXPECT_EQ(cutResult["scene"], "Task Complete");
    EXPECT_EQ(cutResult["taskType"], "BeardCut");
    EXPECT_EQ(cutResult["status"], "Complete") << "the strokes leave the mustache: " << cutResult;
    EXPECT_GE(cutResult["accuracy"].get<double>(), 0.75);
    EXPECT_GT(cutResult["coins"].get<int>(), 150) << "a passed cut pays";
    EXPECT_EQ(states[2]["scene"], "LevelTask");
    EXPECT_EQ(states[2]["task"], 1);
    EXPECT_EQ(states[2]["taskType"], "BeardWash");

    // The wash shows the beard as the cut left it: the same pieces standing, the same gone.
    const std::map<std::string, SceneShowing> looks = LooksByScene();
    ASSERT_EQ(looks.count("BeardCut"), 1u) << Output();
    ASSERT_EQ(looks.count("BeardWash"), 1u) << Output();
    const std::map<std::string, bool>& cut = looks.at("BeardCut").pieces;
    int standing = 0;
    for (const auto& [name, active] : cut) standing += active ? 1 : 0;
    ASSERT_GT(standing, 0);
    ASSERT_LT(standing, static_cast<int>(cut.size())) << "the cut removed some of the pieces";
    EXPECT_EQ(looks.at("BeardWash").pieces, cut);
    EXPECT_EQ(looks.at("LevelTask").others, (ShownList{{"Done", true}})) << "the cut is ticked off";

    // One step at a time, in order, and never a tool the task leaves out.
    const ShownList steps = {
        // Only the shower's button; the towel's comes next.
        {"SHOWER_Button", true},
        {"TOWEL", false},
        {"SHAVING_LOTION_Button", false},
        {"PERFUME_Button", false},
        // Three columns of drops: the shower's step goes on.
        {"TOWEL", false},
        // Four: the shower is put away and the towel's button shows.
        {"SHOWER", false},
        {"SHOWER_Button", false},
        {"TOWEL", true},
        // Not owned, offered, bought.
        {"Lock", true},
        {"TOWEL_PopUp", true},
        {"TOWEL_PopUp", false},
        {"Lock", false},
        // The last step done: no button, no tool.
        {"TOWEL", false},
    };
    EXPECT_EQ(looks.at("BeardWash").others, steps);

    // The towel bought with the coins the cut added to.
    const std::vector<nlohmann::json> keys = Keys();
    ASSERT_EQ(keys.size(), 3u) << Output();
    EXPECT_TRUE(keys[0]["value"].is_null()) << "the towel is not owned at first";
    EXPECT_EQ(keys[1]["value"], 1);
    EXPECT_EQ(states[4]["coins"].get<int>(), states[3]["coins"].get<int>() - 200);

    // The wash is scored when it ends itself, not before.
    EXPECT_EQ(states[5]["scene"], "BeardWash");
    EXPECT_EQ(states[5]["status"], "");
    const nlohmann::json& washResult = states[6];
    EXPECT_EQ(washResult["scene"], "Task Complete");
    EXPECT_EQ(washResult["taskType"], "BeardWash");
    EXPECT_EQ(washResult["status"], "Complete");
    EXPECT_DOUBLE_EQ(washResult["accuracy"].get<double>(), 1.0) << "every step of the two";
    EXPECT_GT(washResult["coins"].get<int>(), states[4]["coins"].get<int>());

    // The level's last task passed: level 4 is open and playable.
    EXPECT_EQ(keys[2]["value"], 1);
    EXPECT_EQ(washResult["unlocked"], 4);
    EXPECT_EQ(states[7]["scene"], "LevelTask");
    EXPECT_EQ(states[7]["level"], 4);
    EXPECT_EQ(states[7]["task"], 0);
}

TEST_F(WashAndHairPlaythrough, AHairCutPassesThroughTheCombAndTheScissors) {
    store().SetInt(Utility::LEVEL_NUMBER + "8", 1);
    store().SetInt(Utility::COIN, 600);
    ASSERT_EQ(Play("level8-hair-cut"), 0) << Output();

    const ShownList phases = {
        {"COMB_1_Button", true},  {"SCISSOR_Button", false},  // phase one: the comb
        {"COMB_1_Button", true},  {"SCISSOR_Button", false},  // three sides: not yet
        {"COMB_1", false},        {"COMB_1_Button", false},   // the fourth: comb put away
        {"SCISSOR_Button", true},                             // phase two: the scissors
        {"Lock", true},           {"SCISSOR_PopUp", true},    // not owned: offered
        {"SCISSOR_PopUp", false}, {"Lock", false},            // bought
    };
    EXPECT_EQ(AllShowing(), phases);

    const std::vector<nlohmann::json> states = States();
    ASSERT_EQ(states.size(), 4u) << Output();
    EXPECT_EQ(states[0]["scene"], "HairCut");
    EXPECT_EQ(states[0]["taskType"], "HairCut");
    EXPECT_EQ(states[1]["coins"], 100) << "the scissors cost 500";
    const std::vector<nlohmann::json> keys = Keys();
    ASSERT_EQ(keys.size(), 2u) << Output();
    EXPECT_EQ(keys[0]["value"], 1) << "the scissors are owned";

    // The comb's phase earns half; the scissors over a side and the back most of the rest.
    const nlohmann::json& result = states[2];
    EXPECT_EQ(result["scene"], "Task Complete");
    EXPECT_EQ(result["status"], "Complete") << result;
    const double accuracy = result["accuracy"].get<double>();
    EXPECT_GE(accuracy, 0.75);
    EXPECT_LT(accuracy, 1.0) << "the scissors missed the front and the other side";
    EXPECT_GT(result["coins"].get<int>(), 100);

    EXPECT_EQ(keys[1]["value"], 1) << "level 9 opens";
    EXPECT_EQ(result["unlocked"], 9);
    EXPECT_EQ(states[3]["scene"], "LevelSelection");
}

}  // namespace
