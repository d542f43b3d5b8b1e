/*
 * Checks how an accuracy turns into stars and which count a level keeps. One test gives the rating
 * pass and accuracy pairs directly; the other records whole runs of level 7 in a settings store
 * and reads the count back, each run building on what the one before it left there.
 */
#include <gtest/gtest.h>

#include "content/ui/StarRating.h"
#include "core/Utility.h"
#include "host/Log.h"
#include "host/SettingsStore.h"
#include "levels/LevelObjective.h"
#include "levels/Task.h"

namespace {

TEST(StarRating, StarsByAccuracy) {
    // The pairs straddle the steps: 0.849 gives one star and 0.85 two, 0.949 gives two and 0.95
    // three.
    const struct {
        bool passed;
        float accuracy;
        int stars;
    } cases[] = {
        {false, 0.0f, 0},  {false, 0.74f, 0}, {false, 1.0f, 0},  // a fail earns none, however close
        {true, 0.75f, 1},  {true, 0.77f, 1},  {true, 0.849f, 1}, {true, 0.85f, 2},
        {true, 0.949f, 2}, {true, 0.95f, 3},  {true, 1.0f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.passed << " " << c.accuracy);
        EXPECT_EQ(StarRating::ForAccuracy(c.passed, c.accuracy), c.stars);
    }
}

std::shared_ptr<Task> Scored(bool passed, float accuracy) {
    auto task = std::make_shared<Task>();
    task->status = passed ? Utility::COMPLETE : Utility::FAILED;
    task->percentageDone = accuracy;
    return task;
}

TEST(StarRating, ALevelKeepsTheBestRunAndARunEarnsItsWeakestTask) {
    host::Log log;
    host::SettingsStore store(log);
    LevelObjective level;
    level.levelNumber = 7;
    EXPECT_EQ(StarRating::Stored(store, 7), 0);

    // The weakest task decides: 0.97 would earn three stars, but 0.86 holds the run at two.
    level.allTask = {Scored(true, 0.97f), Scored(true, 0.86f)};
    EXPECT_EQ(StarRating::RecordLevel(store, level), 2);
    EXPECT_EQ(store.GetInt("LEVEL_STARS7", 0), 2);

    level.allTask = {Scored(true, 0.99f), Scored(true, 0.76f)};
    EXPECT_EQ(StarRating::RecordLevel(store, level), 2) << "a weaker run keeps the best";
    EXPECT_EQ(StarRating::Stored(store, 7), 2);

    // The weakest is now 0.96, past the 0.95 step, so three replaces the stored two.
    level.allTask = {Scored(true, 0.99f), Scored(true, 0.96f)};
    EXPECT_EQ(StarRating::RecordLevel(store, level), 3);
    EXPECT_EQ(StarRating::Stored(store, 7), 3);
    EXPECT_EQ(StarRating::Stored(store, 8), 0) << "other levels untouched";
}

}  // namespace
