/*
 * Runs a table of texts through app::ParseDecimal, checking for each whether it is accepted and,
 * if so, the number it yields.
 */
#include "app/DecimalText.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalText, ReadsWhatFromCharsReadsAndNothingElse) {
    struct Case {
        const char* text;
        bool read;
        double value;
    };
    // A valid prefix is not enough: "1 ", "1e" and "1.2.3" each begin with a number, yet must be
    // refused whole.
    const Case cases[] = {
        {"0.5", true, 0.5},   {"-2", true, -2.0},     {"1e-3", true, 0.001}, {".25", true, 0.25},
        {"3.", true, 3.0},    {"", false, 0},         {"+1", false, 0},      {" 1", false, 0},
        {"1 ", false, 0},     {"0x10", false, 0},     {"inf", false, 0},     {"nan", false, 0},
        {"1,5", false, 0},    {"1e", false, 0},       {"--1", false, 0},     {"1.2.3", false, 0},
    };
    for (const Case& c : cases) {
        // No accepted case expects -1, so a success that leaves v unwritten fails below.
        double v = -1.0;
        EXPECT_EQ(app::ParseDecimal(c.text, v), c.read) << '"' << c.text << '"';
        if (c.read) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace
