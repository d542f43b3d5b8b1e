/*
 * Checks text lookup, where the Chinese text itself is the key, and the mapping of locales and
 * codes to a language.
 */
#include <gtest/gtest.h>

#include "host/Log.h"
#include "host/Texts.h"
#include "host/World.h"

using namespace host;

TEST(TextsTest, AnswersInTheChosenLanguageAndLogsAMissingEnglishOnce) {
    World world;
    LogCapture capture(world.log());
    Texts& texts = world.Get<Texts>();
    texts.Add("商店", "Shop");
    EXPECT_EQ(texts("商店"), "商店") << "authored in Chinese, shown as authored";
    texts.SetLanguage(Language::English);
    EXPECT_EQ(texts("商店"), "Shop");
    EXPECT_EQ(texts("1000"), "1000") << "numbers need no entry";
    EXPECT_EQ(texts("¥6"), "¥6");
    EXPECT_EQ(texts("返回"), "返回");
    // Asked twice on purpose: the missing entry is logged once, and the total of one line shows
    // that "1000" and "¥6" logged nothing.
    EXPECT_EQ(texts("返回"), "返回");
    EXPECT_EQ(capture.Count("No translation: 返回"), 1);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(TextsTest, LocalesAndCodes) {
    EXPECT_EQ(Texts::FromLocale("zh_CN.UTF-8"), Language::Chinese);
    EXPECT_EQ(Texts::FromLocale("zh"), Language::Chinese);
    EXPECT_EQ(Texts::FromLocale("en-US"), Language::English);
    EXPECT_EQ(Texts::FromLocale(""), Language::English);
    // Starts as Chinese so that English below must have been written by FromCode.
    Language l = Language::Chinese;
    EXPECT_TRUE(Texts::FromCode(Texts::Code(Language::English), l));
    EXPECT_EQ(l, Language::English);
    EXPECT_FALSE(Texts::FromCode("fr", l));
    EXPECT_EQ(l, Language::English) << "an unknown code changes nothing";
}
