/*
 * Fills a BeardIndex with lists of beard records and checks the counts it gives back for a name, a
 * type and a column. Each Add counts one list into one column, Count reads a single cell, and
 * ForEachKey hands over the counts of each distinct key.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/BeardIndex.h"

namespace {

// Names wrap after 700, so 2100 pieces hold "0" to "699" three times, each time as a new record.
// Equal keys must therefore be found by value, not by pointer.
BeardList Pieces(int count, BeardType type) {
    BeardList list;
    for (int i = 0; i < count; ++i)
        list.push_back(std::make_shared<BeardDetails>(std::to_string(i % 700), type));
    return list;
}

// A tiny size hint makes the table grow many times over; nothing may get lost on the way.
TEST(BeardIndexTest, CountsPerColumnSurviveGrowth) {
    const BeardList large = Pieces(2100, BeardType::Large);  // 700 names, 3 times each
    const BeardList small = Pieces(700, BeardType::Small);
    BeardIndex index(0);
    index.Add(large, 0);
    index.Add(small, 1);
    // Column 2 receives both lists, so for each key it must equal the sum of columns 0 and 1.
    index.Add(large, 2);
    index.Add(small, 2);

    EXPECT_EQ(index.Count(BeardDetails("699", BeardType::Large), 0), 3);
    EXPECT_EQ(index.Count(BeardDetails("699", BeardType::Large), 1), 0);
    EXPECT_EQ(index.Count(BeardDetails("0", BeardType::Small), 1), 1);
    EXPECT_EQ(index.Count(BeardDetails("0", BeardType::Small), 2), 1);
    // "700" is one past the last name, and type 2 was never added for "0"; both must read as 0.
    EXPECT_EQ(index.Count(BeardDetails("700", BeardType::Large), 0), 0);
    EXPECT_EQ(index.Count(BeardDetails("0", static_cast<BeardType>(2)), 0), 0);

    std::map<std::pair<int, int>, int> seen;  // counts in columns 0 and 1 -> keys
    int keys = 0;
    index.ForEachKey([&](const BeardIndex::Counts& counts) {
        ++keys;
        ++seen[{counts[0], counts[1]}];
        EXPECT_EQ(counts[2], counts[0] + counts[1]);
    });
    // 700 names in two types make 1400 keys. A key split in two during growth would raise this
    // number.
    EXPECT_EQ(keys, 1400);
    EXPECT_EQ(seen, (std::map<std::pair<int, int>, int>{{{3, 0}, 700}, {{0, 1}, 700}}));
}

TEST(BeardIndexTest, NamesCompareExactly) {
    const BeardList list = {std::make_shared<BeardDetails>("a", BeardType::Large),
                            std::make_shared<BeardDetails>("a ", BeardType::Large),
                            std::make_shared<BeardDetails>("", BeardType::Large)};
    BeardIndex index(list.size());
    index.Add(list, 0);
    EXPECT_EQ(index.Count(BeardDetails("a", BeardType::Large), 0), 1);
    EXPECT_EQ(index.Count(BeardDetails("A", BeardType::Large), 0), 0);
    EXPECT_EQ(index.Count(BeardDetails("", BeardType::Large), 0), 1);
    // The length 2 keeps the null character in the name; a comparison that stopped there would
    // take it for "a".
    EXPECT_EQ(index.Count(BeardDetails(std::string("a\0", 2), BeardType::Large), 0), 0);
}

}  // namespace
