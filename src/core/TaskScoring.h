#pragma once
// Turns the end of a task into a status and an accuracy between 0 and 1. Pure: the game
// manager gathers the inputs and writes the result into the level controller.

#include <string>

#include "core/BeardList.h"
#include "core/TaskType.h"

class TaskScoring {
public:
    TaskScoring() = delete;

    struct Input {
        const BeardList& allBeard;      // every piece standing when the task began
        const BeardList& currentBeard;  // the pieces still standing, with their types
        const BeardList& taskBeard;     // the target shape
        int levelNumber;
        TaskType listedTaskType;   // type of entry taskCounter of the level's task list
        TaskType currentTaskType;  // the level controller's currentTask.taskType
        int activeToolIndex;       // wash controller's step; read for wash tasks only
        int uiToolCount;           // wash controller's number of steps; wash tasks only
    };

    struct Result {
        std::string status;  // Utility::COMPLETE or Utility::FAILED
        float percentageDone = 0.0f;
        // A passed beard cut: the caller stores the beard style under LAST_BEARD_STYLE and
        // shares currentBeard as currentBeardForBeardWash.
        bool storeBeardForWash = false;
    };

    // The sizes of the three comparisons a cut is scored from.
    struct CutCounts {
        // Difference(taskBeard, currentBeard): target records with no standing piece of the
        // same name and type (cut, or trimmed wrongly).
        long long missing = 0;
        // Difference(currentBeard, FindCommon(taskBeard, currentBeard)): standing pieces whose
        // name and type the target does not hold.
        long long extra = 0;
        // FindCommon(allBeard, currentBeard): pieces still standing untouched.
        long long untouched = 0;
    };

    static constexpr float kPassMark = 0.75f;

    static Result TaskCompleted(const Input& input);
    // Scenes with a hair-tool controller are scored from its result instead.
    static Result HairToolCompleted(float result);

    // Only the sizes count, so they come from one tally of the three lists rather than from
    // building the lists themselves.
    static CutCounts CountCut(const BeardList& allBeard, const BeardList& currentBeard,
                              const BeardList& taskBeard);

private:
    static Result Wash(int activeToolIndex, int uiToolCount);
    static Result Cut(const Input& input);
    static float CutAccuracy(const Input& input);
};
