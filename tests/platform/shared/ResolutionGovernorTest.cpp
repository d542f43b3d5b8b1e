#include <gtest/gtest.h>

#include <vector>

#include "platform/shared/ResolutionGovernor.h"

namespace desktop {
namespace {

constexpr float kBudget = ResolutionGovernor::kBudgetSeconds;

// The scale after each judged group of frames, for runs of frame times.
TEST(ResolutionGovernorTest, StepsWithTheFrameTime) {
    struct Case {
        const char* name;
        std::vector<float> frames;  // seconds, in groups of kFramesJudged
        std::vector<float> scales;  // after each group
    };
    const float slow = kBudget * 1.5f, fast = kBudget * 0.5f, fair = kBudget * 0.85f;
    const Case cases[] = {
        {"over budget: down a step per group, to half and no lower",
         std::vector<float>(30, slow),
         {0.8f, 0.7f, 0.6f, 0.5f, 0.5f, 0.5f}},
        {"within budget, too little room to grow: stays",
         std::vector<float>(10, fair),
         {0.9f, 0.9f}},
        {"one stall among quick frames: the group's average is within budget",
         {fast, fast, kBudget * 2.5f, fast, fast},
         {0.9f}},
        {"slow, then quick again: back up a step short of full and no higher",
         [&] {
             std::vector<float> f(10, slow);
             f.insert(f.end(), 15, fast);
             return f;
         }(),
         {0.8f, 0.7f, 0.8f, 0.9f, 0.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResolutionGovernor governor;
        std::vector<float> seen;
        float last = ResolutionGovernor::kMaxScale;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const float scale = governor.Record(c.frames[i]);
            if ((i + 1) % ResolutionGovernor::kFramesJudged == 0)
                seen.push_back(last = scale);
            else
                EXPECT_FLOAT_EQ(scale, last) << "changed within a group, frame " << i;
        }
        ASSERT_EQ(seen.size(), c.scales.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.scales[i], 1e-4f) << i;
    }
}

// A scene shown for the first time starts at the lowest scale, whatever the last one earned;
// one shown again starts at the scale it had when it was left.
TEST(ResolutionGovernorTest, EachSceneStartsAtTheScaleItEarned) {
    const float slow = kBudget * 1.5f, fast = kBudget * 0.5f;
    const auto run = [](ResolutionGovernor& governor, float seconds, int groups) {
        for (int i = 0; i < groups * ResolutionGovernor::kFramesJudged; ++i)
            governor.Record(seconds);
        return governor.scale();
    };
    ResolutionGovernor governor;
    EXPECT_FLOAT_EQ(governor.Enter("menu"), ResolutionGovernor::kMinScale);
    EXPECT_NEAR(run(governor, fast, 3), 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(governor.Enter("menu"), governor.scale()) << "the same scene goes on";
    EXPECT_NEAR(governor.scale(), 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(governor.Enter("haircut"), ResolutionGovernor::kMinScale);
    EXPECT_NEAR(run(governor, slow, 1), ResolutionGovernor::kMinScale, 1e-4f);
    EXPECT_NEAR(governor.Enter("menu"), 0.8f, 1e-4f);
    // Frames judged before the change do not count toward the new scene's first group.
    for (int i = 0; i < ResolutionGovernor::kFramesJudged - 1; ++i) governor.Record(slow);
    governor.Enter("haircut");
    for (int i = 0; i < ResolutionGovernor::kFramesJudged - 1; ++i) governor.Record(fast);
    EXPECT_NEAR(governor.scale(), ResolutionGovernor::kMinScale, 1e-4f);
    EXPECT_NEAR(governor.Record(fast), ResolutionGovernor::kMinScale + ResolutionGovernor::kStep,
                1e-4f);
}

}  // namespace
}  // namespace desktop
