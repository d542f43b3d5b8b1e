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
         std::vector<float>(35, slow),
         {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.5f, 0.5f}},
        {"within budget, too little room to grow: stays",
         std::vector<float>(10, fair),
         {1.0f, 1.0f}},
        {"one stall among quick frames: the group's average is within budget",
         {fast, fast, kBudget * 2.5f, fast, fast},
         {1.0f}},
        {"slow, then quick again: back up to full and no higher",
         [&] {
             std::vector<float> f(10, slow);
             f.insert(f.end(), 15, fast);
             return f;
         }(),
         {0.9f, 0.8f, 0.9f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResolutionGovernor governor;
        std::vector<float> seen;
        float last = 1.0f;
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

}  // namespace
}  // namespace desktop
