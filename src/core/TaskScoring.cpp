#include "core/TaskScoring.h"

#include <cmath>

#include "core/BeardIndex.h"
#include "core/Utility.h"

namespace {

// Level 32's hair cut is graded leniently: a middling result counts as a bare pass.
constexpr int kLenientLevel = 32;
constexpr float kLenientFloor = 0.2f;
constexpr float kLenientAccuracy = 0.77f;

TaskScoring::Result Passed(float x, bool storeBeardForWash) {
    return {Utility::COMPLETE, x, storeBeardForWash};
}

TaskScoring::Result Failed(float x) {
    return {Utility::FAILED, x, false};
}

}  // namespace

TaskScoring::Result TaskScoring::TaskCompleted(const Input& input) {
    if (input.listedTaskType == TaskType::BeardWash)
        return Wash(input.activeToolIndex, input.uiToolCount);
    return Cut(input);
}

// The wash passes only when every step was done; a partial wash reports its share but
// never passes, whatever the share.
TaskScoring::Result TaskScoring::Wash(int activeToolIndex, int uiToolCount) {
    if (activeToolIndex == uiToolCount) return Passed(1.0f, false);
    // A wash without steps has no share to report.
    if (uiToolCount <= 0) return Failed(0.0f);
    return Failed(static_cast<float>(activeToolIndex) / static_cast<float>(uiToolCount));
}

TaskScoring::Result TaskScoring::Cut(const Input& input) {
    float x = CutAccuracy(input);
    const bool lenient = input.levelNumber == kLenientLevel && x > kLenientFloor && x < kPassMark &&
                         input.currentTaskType == TaskType::HairCut;
    if (lenient)
        x = kLenientAccuracy;
    else if (x < kPassMark)
        return Failed(x);
    return Passed(x, input.listedTaskType == TaskType::BeardCut);
}

float TaskScoring::CutAccuracy(const Input& input) {
    const auto counts = CountCut(input.allBeard, input.currentBeard, input.taskBeard);
    const auto all = static_cast<long long>(input.allBeard.size());
    const auto target = static_cast<long long>(input.taskBeard.size());
    const long long m = counts.missing;

    // Nothing cut or trimmed; this also keeps A = 0 away from the division.
    if (counts.untouched == all) return 0.0f;
    if (target != 0 && m == target) return 0.0f;
    if (target / 2 < m && m < target) return 0.0f;
    return static_cast<float>(all - m - counts.extra) / static_cast<float>(all);
}

// Per name and type with a for allBeard, c for currentBeard and t for taskBeard records:
// the target's t records are missing when c is 0; the c standing ones are extra when t is 0
// (FindCommon(taskBeard, currentBeard) holds a name and type exactly when both have it);
// each of the a start records matches each of the c standing ones.
TaskScoring::CutCounts TaskScoring::CountCut(const BeardList& allBeard,
                                             const BeardList& currentBeard,
                                             const BeardList& taskBeard) {
    enum Column { kAll, kCurrent, kTask };
    // allBeard names every piece; trimmed pieces add a Small key beside their Large one.
    BeardIndex index(allBeard.size() + taskBeard.size() / 4);
    index.Add(allBeard, kAll);
    index.Add(currentBeard, kCurrent);
    index.Add(taskBeard, kTask);

    CutCounts counts;
    index.ForEachKey([&counts](const BeardIndex::Counts& n) {
        if (n[kCurrent] == 0) counts.missing += n[kTask];
        if (n[kTask] == 0) counts.extra += n[kCurrent];
        counts.untouched += static_cast<long long>(n[kAll]) * n[kCurrent];
    });
    return counts;
}

// A result that is not finite (a hair model without pieces divides by zero) must not pass.
TaskScoring::Result TaskScoring::HairToolCompleted(float result) {
    if (!std::isfinite(result)) return Failed(0.0f);
    if (result < kPassMark) return Failed(result);
    return Passed(result, false);
}
