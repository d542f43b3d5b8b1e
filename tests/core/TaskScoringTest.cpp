/*
 * Checks the scoring rules on plain lists, without a scene. Table cases build a starting beard, a
 * standing beard and a target, and compare score, status and whether the beard is kept for the
 * wash. Wash tasks are scored from step counts instead. A randomised test compares CountCut with
 * the nested scans of NestedScan.h, which define the right counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "NestedScan.h"
#include "core/TaskScoring.h"
#include "core/Utility.h"

namespace {

constexpr auto L = BeardType::Large;
constexpr auto S = BeardType::Small;
constexpr auto Cut = TaskType::BeardCut;
constexpr auto Wash = TaskType::BeardWash;
constexpr auto Hair = TaskType::HairCut;

struct CutCase {
    const char* what;
    int pieces;                // the beard: pieces "0".."pieces-1", all Large at the start
    std::vector<int> cut;      // pieces removed
    std::vector<int> trimmed;  // pieces left standing as Small
    std::vector<std::pair<std::string, BeardType>> target;
    // Matters at 32, where a hair cut that scores above 0.2 but below the pass mark is lifted to
    // 0.77.
    int level;
    // Chooses between wash and cut scoring; a passed task keeps its beard when this is BeardCut.
    TaskType listed;
    // Decides whether the lift at level 32 applies, whatever the listed type says.
    TaskType current;
    float x;
    bool passed;
    // Needs both a pass and a listed beard cut, so a passed hair cut leaves it false.
    bool storeBeardForWash;
};

// The beard as the game manager keeps it: separate records for the start and for what stands.
struct Beard {
    BeardList allBeard, currentBeard, taskBeard;

    // Start and standing beard get separate records for the same piece, so scoring has to match
    // them by name and type; matching by pointer would find nothing in common.
    explicit Beard(const CutCase& c) {
        for (int i = 0; i < c.pieces; ++i) {
            allBeard.push_back(std::make_shared<BeardDetails>(std::to_string(i), L));
            // A cut piece is left out before trimming is looked at, so a number in both lists
            // counts as cut.
            if (std::count(c.cut.begin(), c.cut.end(), i)) continue;
            const bool small = std::count(c.trimmed.begin(), c.trimmed.end(), i) > 0;
            currentBeard.push_back(
                std::make_shared<BeardDetails>(std::to_string(i), small ? S : L));
        }
        for (const auto& [name, type] : c.target)
            taskBeard.push_back(std::make_shared<BeardDetails>(name, type));
    }
};

// The score is 1 - (missing + extra) / pieces. With 6 pieces, a target of 0 to 4 and 0, 1 and 5
// cut, two are missing and none is extra: 1 - 2/6 = 4/6. A piece of the wrong type counts twice:
// Large 2 against a target of Small 2 among 4 pieces gives 1 - 2/4 = 0.5. Two cases bypass the
// formula and score 0: a beard in which nothing was changed, and a target with too much missing,
// as with 3 of 5.
const CutCase kCutCases[] = {
    {"nothing cut scores 0 whatever the target",
     4,
     {},
     {},
     {{"0", L}, {"1", L}},
     3,
     Cut,
     Cut,
     0.0f,
     false,
     false},
    {"nothing cut with the whole beard as target still scores 0",
     3,
     {},
     {},
     {{"0", L}, {"1", L}, {"2", L}},
     3,
     Cut,
     Cut,
     0.0f,
     false,
     false},
    {"no pieces at all scores 0", 0, {}, {}, {{"0", L}}, 3, Cut, Cut, 0.0f, false, false},
    {"every target piece missing scores 0 (formula would give 0.25)",
     4,
     {0, 1, 2},
     {},
     {{"0", L}, {"1", L}},
     3,
     Cut,
     Cut,
     0.0f,
     false,
     false},
    {"3 of 5 target pieces missing scores 0 (formula would give 2/6)",
     6,
     {0, 1, 2},
     {},
     {{"0", L}, {"1", L}, {"2", L}, {"3", L}, {"4", L}},
     3,
     Cut,
     Cut,
     0.0f,
     false,
     false},
    {"2 of 5 target pieces missing uses the formula",
     6,
     {0, 1, 5},
     {},
     {{"0", L}, {"1", L}, {"2", L}, {"3", L}, {"4", L}},
     3,
     Cut,
     Cut,
     4.0f / 6.0f,
     false,
     false},
    {"exact cut passes and keeps the beard",
     4,
     {3},
     {},
     {{"0", L}, {"1", L}, {"2", L}},
     3,
     Cut,
     Cut,
     1.0f,
     true,
     true},
    {"a trim alone counts as work",
     4,
     {},
     {0},
     {{"0", S}, {"1", L}, {"2", L}, {"3", L}},
     3,
     Cut,
     Cut,
     1.0f,
     true,
     true},
    {"wrong type counts in both missing and extra",
     4,
     {3},
     {},
     {{"0", L}, {"1", L}, {"2", S}},
     3,
     Cut,
     Cut,
     0.5f,
     false,
     false},
    {"a target type other than 0 or 1 never matches",
     4,
     {3},
     {},
     {{"0", L}, {"1", L}, {"2", static_cast<BeardType>(2)}},
     3,
     Cut,
     Cut,
     0.5f,
     false,
     false},
    {"empty target scores the share deleted",
     10,
     {0, 1, 2},
     {},
     {},
     3,
     Cut,
     Cut,
     0.3f,
     false,
     false},
    {"empty target, most deleted, passes",
     10,
     {0, 1, 2, 3, 4, 5, 6, 7},
     {},
     {},
     3,
     Cut,
     Cut,
     0.8f,
     true,
     true},
    {"0.75 exactly passes", 4, {0, 1, 2}, {}, {}, 3, Cut, Cut, 0.75f, true, true},
    {"a passed hair cut keeps no beard", 4, {0, 1, 2}, {}, {}, 3, Hair, Hair, 0.75f, true, false},
    {"level 32 hair cut at 0.5 is lifted to 0.77",
     4,
     {3},
     {},
     {{"0", L}},
     32,
     Hair,
     Hair,
     0.77f,
     true,
     false},
    {"level 32 lift on a listed beard cut keeps the beard",
     4,
     {3},
     {},
     {{"0", L}},
     32,
     Cut,
     Hair,
     0.77f,
     true,
     true},
    {"level 32 lift needs the current task to be a hair cut",
     4,
     {3},
     {},
     {{"0", L}},
     32,
     Hair,
     Cut,
     0.5f,
     false,
     false},
    {"other levels are not lifted", 4, {3}, {}, {{"0", L}}, 31, Hair, Hair, 0.5f, false, false},
    {"level 32 at 0.2 exactly stays failed", 5, {0}, {}, {}, 32, Hair, Hair, 0.2f, false, false},
    {"level 32 just above 0.2 is lifted", 4, {0}, {}, {}, 32, Hair, Hair, 0.77f, true, false},
    {"level 32 at 0.75 keeps its own score",
     4,
     {0, 1, 2},
     {},
     {},
     32,
     Hair,
     Hair,
     0.75f,
     true,
     false},
    {"level 32 at 0 stays failed", 4, {}, {}, {}, 32, Hair, Hair, 0.0f, false, false},
};

TEST(TaskScoringTest, CutAndHairTasks) {
    for (const auto& c : kCutCases) {
        SCOPED_TRACE(c.what);
        const Beard beard(c);
        // The wash steps are 0 of 0, which a wash would score as 1, so a cut wrongly scored as a
        // wash shows up in the cases that expect less.
        const auto result =
            TaskScoring::TaskCompleted({beard.allBeard, beard.currentBeard, beard.taskBeard,
                                        c.level, c.listed, c.current, 0, 0});
        // Compared without tolerance, so even reordering the float arithmetic in the scoring can
        // fail a case.
        EXPECT_EQ(result.percentageDone, c.x);
        EXPECT_EQ(result.status, c.passed ? Utility::COMPLETE : Utility::FAILED);
        EXPECT_EQ(result.storeBeardForWash, c.storeBeardForWash);
    }
}

// A wash scores steps done over steps in total and passes only at 1: 3 of 4 gives 0.75, enough for
// a cut but not here. 0 of 0 counts as finished.
struct WashCase {
    int activeToolIndex;
    int uiToolCount;
    float x;
    bool passed;
};

TEST(TaskScoringTest, WashTasksScoreTheStepsDoneWithoutThreshold) {
    const WashCase cases[] = {
        {4, 4, 1.0f, true},
        {3, 4, 0.75f, false},
        {0, 4, 0.0f, false},
        {1, 3, 1.0f / 3.0f, false},
        {0, 0, 1.0f, true},
        // No steps but a step reported: nothing to divide by, so nothing done.
        {1, 0, 0.0f, false},
    };
    // The beard lists are ignored for a wash, even when they would score as a cut.
    const BeardList all = {std::make_shared<BeardDetails>("0", L)};
    const BeardList none;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.activeToolIndex) + " of " + std::to_string(c.uiToolCount));
        // Level 32 and a current hair cut are passed on purpose: were the lift applied to washes,
        // 1 of 3 would come out as 0.77 instead of a third.
        const auto result = TaskScoring::TaskCompleted(
            {all, none, none, 32, Wash, Hair, c.activeToolIndex, c.uiToolCount});
        EXPECT_EQ(result.percentageDone, c.x);
        EXPECT_EQ(result.status, c.passed ? Utility::COMPLETE : Utility::FAILED);
        EXPECT_FALSE(result.storeBeardForWash);
    }
}

TEST(TaskScoringTest, ListedTypeDecidesBetweenWashAndCut) {
    // A cut scene whose wash progress happens to be complete is still scored by its beard.
    const BeardList all = {std::make_shared<BeardDetails>("0", L)};
    const BeardList current = {std::make_shared<BeardDetails>("0", L)};
    // The beard is untouched, so a cut scores 0, while 2 of 2 wash steps would score 1; the result
    // shows which rule was used.
    const auto result = TaskScoring::TaskCompleted({all, current, {}, 3, Cut, Wash, 2, 2});
    EXPECT_EQ(result.percentageDone, 0.0f);
    EXPECT_EQ(result.status, Utility::FAILED);
}

TEST(TaskScoringTest, RescoringTheSameListsGivesTheSameResult) {
    // Taken by position: the case with 2 of 5 target pieces missing, whose score comes from the
    // formula. A case inserted before it changes what is tested here.
    const Beard beard(kCutCases[5]);
    const TaskScoring::Input input{
        beard.allBeard, beard.currentBeard, beard.taskBeard, 3, Cut, Cut, 0, 0};
    const auto first = TaskScoring::TaskCompleted(input);
    // The same input is scored again, so a first call that altered the lists would show up as a
    // different result.
    const auto second = TaskScoring::TaskCompleted(input);
    EXPECT_EQ(first.percentageDone, second.percentageDone);
    EXPECT_EQ(first.status, second.status);
}

// Random beards with repeated names, repeated records and stray types, so every way a key
// can be shared between the three lists turns up.
TEST(TaskScoringTest, CutCountsAgreeWithTheListComparisons) {
    for (unsigned seed = 0; seed < 500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Each round seeds its own generator, so a failing seed from the trace can be run again by
        // itself.
        std::mt19937 rng(seed);
        auto randomList = [&rng](bool onlyLarge) {
            BeardList list;
            // The standard fixes the output of mt19937 but not the algorithm of this distribution,
            // so list sizes may differ between standard libraries.
            const int size = std::uniform_int_distribution<int>(0, 30)(rng);
            for (int i = 0; i < size; ++i) {
                // About one entry in six repeats an earlier record, the same pointer and not
                // merely an equal key. The check for an empty list comes first because the modulo
                // below would otherwise divide by zero.
                if (!list.empty() && rng() % 6 == 0) {
                    list.push_back(list[rng() % list.size()]);
                    continue;
                }
                // Ten names for up to 30 entries make repeated keys common, and type 2 lies
                // outside the enumeration. The starting beard holds Large alone, as in the game.
                const auto type = onlyLarge ? L : static_cast<BeardType>(rng() % 3);
                list.push_back(std::make_shared<BeardDetails>(std::to_string(rng() % 10), type));
            }
            return list;
        };
        const BeardList all = randomList(true);
        const BeardList current = randomList(false);
        const BeardList task = randomList(false);

        const auto counts = TaskScoring::CountCut(all, current, task);
        // Counts target records with no equal name and type in the standing beard; a record that
        // appears twice counts twice.
        EXPECT_EQ(counts.missing,
                  static_cast<long long>(nested_scan::Difference(task, current).size()));
        // Extra is what stands without a match in the target. Repeats in the common list do no
        // harm, since Difference asks only whether a match exists.
        EXPECT_EQ(
            counts.extra,
            static_cast<long long>(
                nested_scan::Difference(current, nested_scan::FindCommon(task, current)).size()));
        // This counts matching pairs, not pieces: a key found twice in one list and three times in
        // the other adds 6, so the number can exceed the size of either list.
        EXPECT_EQ(counts.untouched,
                  static_cast<long long>(nested_scan::FindCommon(all, current).size()));
    }
}

TEST(TaskScoringTest, HairToolResultPassesFromThreeQuarters) {
    // The pass mark itself passes, and 0.725 just below it does not; nothing is rounded up.
    const std::vector<std::pair<float, bool>> cases = {
        {0.75f, true}, {1.0f, true}, {0.725f, false}, {0.5f, false}, {0.0f, false},
    };
    for (const auto& [x, passed] : cases) {
        SCOPED_TRACE(x);
        const auto result = TaskScoring::HairToolCompleted(x);
        EXPECT_EQ(result.percentageDone, x);
        EXPECT_EQ(result.status, passed ? Utility::COMPLETE : Utility::FAILED);
        EXPECT_FALSE(result.storeBeardForWash);
    }
}

// Infinity would pass a plain comparison with 0.75, and NaN compares false with everything, so
// both need a rule of their own. The reported score becomes 0, which keeps such a value out of the
// result.
TEST(TaskScoringTest, HairToolResultThatIsNotFiniteFails) {
    for (float x :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        const auto result = TaskScoring::HairToolCompleted(x);
        EXPECT_EQ(result.status, Utility::FAILED);
        EXPECT_EQ(result.percentageDone, 0.0f);
    }
}

}  // namespace
