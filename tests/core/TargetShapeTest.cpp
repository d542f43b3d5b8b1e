/*
 * Checks how TargetShape::Read turns target text into beard records and what it logs about lines
 * it cannot use. The fixture flattens the records into pairs of name and number, so whole results
 * compare by value. It also keeps the records for checks of identity, and a capture holds the log
 * lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/TargetShape.h"
#include "host/Log.h"

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

class TargetShapeTest : public ::testing::Test {
protected:
    Entries Read(std::string_view text) {
        records_ = TargetShape::Read(text, "BeardCut/shape3", log_);
        Entries entries;
        for (const auto& r : records_) entries.emplace_back(r->name, static_cast<int>(r->type));
        return entries;
    }

    // Must stay declared before capture_, which is built from it; members are constructed in this
    // order and destroyed in reverse.
    host::Log log_;
    host::LogCapture capture_{log_};
    BeardList records_;
};

TEST_F(TargetShapeTest, ReadsOneRecordPerLineInFileOrder) {
    EXPECT_EQ(Read("12-1\n13-0\n"), (Entries{{"12", 1}, {"13", 0}}));
    EXPECT_TRUE(capture_.lines().empty());
}

TEST_F(TargetShapeTest, TextAfterTheLastLineFeedIsNotALine) {
    EXPECT_EQ(Read("12-1\n13-0"), (Entries{{"12", 1}}));
    // A text without any line feed gives no record and no log line, so it does not count as
    // malformed.
    EXPECT_TRUE(Read("12-1").empty());
    EXPECT_TRUE(Read("").empty());
    EXPECT_TRUE(capture_.lines().empty());
}

TEST_F(TargetShapeTest, WellFormedVariants) {
    // Duplicates each give their own record; names and other numbers are read; parts after
    // a second hyphen are ignored; a CRLF file still reads.
    EXPECT_EQ(
        Read("4-1\n4-1\n5-Small\n6-large\n7-2\n8-0-junk\n9-1\r\n-1\n"),
        (Entries{{"4", 1}, {"4", 1}, {"5", 0}, {"6", 1}, {"7", 2}, {"8", 0}, {"9", 1}, {"", 1}}));
    // The last line, "-1", splits at its first hyphen into an empty name and type 1; it is not
    // read as the number -1.
    ASSERT_EQ(records_.size(), 8u);
    EXPECT_NE(records_[0], records_[1]);
    EXPECT_TRUE(capture_.lines().empty());
}

TEST_F(TargetShapeTest, MalformedLinesAreSkippedAndLoggedWithFileAndLine) {
    EXPECT_EQ(Read("1-1\n\n2\n3-x\n4-\n5-0\n"), (Entries{{"1", 1}, {"5", 0}}));
    const std::vector<std::string> expected = {
        "Target shape BeardCut/shape3 line 2 skipped: no hyphen",
        "Target shape BeardCut/shape3 line 3 skipped: no hyphen",
        "Target shape BeardCut/shape3 line 4 skipped: type is neither Small, Large nor a number",
        "Target shape BeardCut/shape3 line 5 skipped: type is neither Small, Large nor a number",
    };
    EXPECT_EQ(capture_.lines(), expected);
}

}  // namespace
