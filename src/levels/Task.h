#pragma once
// One task of a level as authored, plus the result of playing it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/TaskType.h"

struct Task {
    TaskType taskType = TaskType::BeardCut;
    float totalTime = 0.0f;         // seconds; the timer starts from it
    std::string taskSpriteName;     // resource path of the goal picture
    std::string taskTextAssetName;  // resource path of the target-shape file
    std::int32_t coinEarnedAmount = 0;
    std::string status;  // Utility::COMPLETE or Utility::FAILED once scored
    float percentageDone = 0.0f;
    float timeTaken = 0.0f;
    std::vector<std::int32_t> washtool;  // wash steps this task leaves out
};
