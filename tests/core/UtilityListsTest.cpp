/*
 * Checks Utility::FindCommon and Utility::Difference on lists of shared BeardDetails records. Two
 * records match when name and type are both equal, while the expected lists are compared by
 * pointer, so a result must hold the first list's own objects. Fixed cases cover case-sensitive
 * names, duplicates and empty lists. The last test then compares both functions with the
 * nested_scan versions on seeded random lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "NestedScan.h"
#include "core/Utility.h"

namespace {

// Each call makes a new object, so two pieces with the same name and type are equal by value but
// differ as pointers. That lets the tests tell which list a returned record came from.
std::shared_ptr<BeardDetails> Piece(std::string name, BeardType type) {
    return std::make_shared<BeardDetails>(std::move(name), type);
}

// "3"/Small skips the "3"/Large at the head of list2 and matches its last entry. "a" finds only
// "A" and so stays in the difference.
TEST(UtilityListsTest, FindCommonMatchesNameAndTypeExactly) {
    const BeardList list1 = {Piece("1", BeardType::Large), Piece("2", BeardType::Large),
                             Piece("3", BeardType::Small), Piece("a", BeardType::Large)};
    const BeardList list2 = {Piece("3", BeardType::Large), Piece("1", BeardType::Large),
                             Piece("A", BeardType::Large), Piece("3", BeardType::Small)};
    // Order follows list1, and the records are list1's own.
    EXPECT_EQ(Utility::FindCommon(list1, list2), (BeardList{list1[0], list1[2]}));
    EXPECT_EQ(Utility::Difference(list1, list2), (BeardList{list1[1], list1[3]}));
}

TEST(UtilityListsTest, DuplicateInSecondListGivesTheFirstListRecordTwice) {
    const BeardList list1 = {Piece("5", BeardType::Large), Piece("6", BeardType::Large)};
    const BeardList list2 = {Piece("5", BeardType::Large), Piece("7", BeardType::Large),
                             Piece("5", BeardType::Large)};
    // One entry comes out per matching pair, not per record: the "5" of list1 meets two equal
    // records in list2.
    EXPECT_EQ(Utility::FindCommon(list1, list2), (BeardList{list1[0], list1[0]}));
}

TEST(UtilityListsTest, DifferenceRemovesEveryOccurrenceOfAMatchedRecord) {
    const auto shared = Piece("5", BeardType::Large);
    const auto other = Piece("6", BeardType::Large);
    const BeardList list1 = {shared, other, shared, other, shared};
    const BeardList list2 = {Piece("5", BeardType::Large), Piece("5", BeardType::Large)};
    EXPECT_EQ(Utility::Difference(list1, list2), (BeardList{other, other}));
    // Three occurrences in list1 times two equal records in list2 give 6 entries.
    EXPECT_EQ(Utility::FindCommon(list1, list2).size(), 6u);
}

TEST(UtilityListsTest, EmptyListsGiveEmptyResults) {
    const BeardList some = {Piece("1", BeardType::Large)};
    EXPECT_TRUE(Utility::FindCommon({}, some).empty());
    EXPECT_TRUE(Utility::FindCommon(some, {}).empty());
    EXPECT_TRUE(Utility::Difference({}, some).empty());
    EXPECT_EQ(Utility::Difference(some, {}), some);
}

// Random lists over few names and three types, with records repeated by identity and by
// value, compared with the nested scans record by record.
TEST(UtilityListsTest, AgreesWithNestedScansOnRandomLists) {
    for (unsigned seed = 0; seed < 500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The generator is seeded per round, so a failing seed named in the trace can be run again
        // with the same standard library.
        std::mt19937 rng(seed);
        auto randomList = [&rng]() {
            BeardList list;
            const int size = std::uniform_int_distribution<int>(0, 40)(rng);
            for (int i = 0; i < size; ++i) {
                // The emptiness test must come first, as the modulo below would divide by zero on
                // an empty list. About one entry in five then repeats an earlier pointer.
                if (!list.empty() && rng() % 5 == 0) {
                    list.push_back(list[rng() % list.size()]);
                    continue;
                }
                const auto type = static_cast<BeardType>(rng() % 3);
                // Eight names times three types give only 24 different values, so lists of up to
                // 40 entries often hold equal records that are separate objects.
                list.push_back(Piece(std::to_string(rng() % 8), type));
            }
            return list;
        };
        const BeardList list1 = randomList();
        const BeardList list2 = randomList();
        const BeardList common = nested_scan::FindCommon(list1, list2);
        const BeardList rest = nested_scan::Difference(list1, list2);
        EXPECT_EQ(Utility::FindCommon(list1, list2), common);
        EXPECT_EQ(Utility::Difference(list1, list2), rest);
    }
}

}  // namespace
