#pragma once
// Resumes timed routines in their phases of the frame and ends them with their owners.

#include <memory>
#include <vector>

#include "host/Routine.h"

namespace host {

class Log;
class Time;

class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait, then keeps it for later phases.
    void Start(Component& owner, Routine routine);
    // Ends a routine for good; one that is running right now ends when it next waits.
    void Cancel(RoutineState& state);

    // Phase after the every-frame hooks: next-frame, seconds and condition waits.
    void ResumeUpdatePhase();
    // Phase after drawing.
    void ResumeEndOfFramePhase();

    size_t count() const { return routines_.size(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void File(RoutineState& state);
    bool IsDue(const RoutineState& state) const;
    void Finish(RoutineState& state);
    void Compact();

    const Time& time_;
    Log& log_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace host
