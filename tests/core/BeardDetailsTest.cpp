/*
 * Checks how BeardDetails::Parse turns a name and a type text into a record or into no value. A
 * table pairs type texts with the number they must give, or with nothing, and one loop runs them
 * all under the same name. A second test holds the type fixed and looks at the name alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/BeardDetails.h"

namespace {

struct ParseCase {
    std::string typeText;
    std::optional<int> expected;  // no value: the text is not a type
};

TEST(BeardDetailsTest, ReadsTypeNamesAndNumbersIgnoringCase) {
    const ParseCase cases[] = {
        {"1", 1},
        {"0", 0},
        {"Large", 1},
        {"large", 1},
        {"LARGE", 1},
        {"small", 0},
        {"Small", 0},
        {"sMaLl", 0},
        // Numbers outside the enumeration are kept as written.
        {"2", 2},
        {"-3", -3},
        {"+1", 1},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // A line ended by CRLF leaves a carriage return behind the type.
        {"1\r", 1},
        {" small ", 0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"Big", std::nullopt},
        {"Larg", std::nullopt},
        {"1x", std::nullopt},
        {"1.0", std::nullopt},
        {"0x1", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"Small Large", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type text \"" + c.typeText + "\"");
        auto record = BeardDetails::Parse("12", c.typeText);
        // Both sides must agree on presence before either optional is dereferenced; after an
        // agreed failure there is no record left to check.
        ASSERT_EQ(record.has_value(), c.expected.has_value());
        if (!record) continue;
        EXPECT_EQ(record->name, "12");
        // Compared as int because results such as 7 or -3 have no enumerator to compare with.
        EXPECT_EQ(static_cast<int>(record->type), *c.expected);
    }
}

TEST(BeardDetailsTest, NameIsKeptUnchanged) {
    auto record = BeardDetails::Parse(" Piece_7\t", "0");
    ASSERT_TRUE(record.has_value());
    // The name keeps its outer blanks, while a type text such as " small " is read without them.
    EXPECT_EQ(record->name, " Piece_7\t");
    EXPECT_EQ(record->type, BeardType::Small);
}

}  // namespace
