#pragma once
// The meter over the play panel: how close the head is to the goal, scored the way the
// results screen will score it if the task ended now, with a mark where a pass begins. The
// bar glides toward each new reading instead of jumping, and turns green once it would pass.

#include "host/Component.h"
#include "host/Math.h"
#include "host/Object.h"

namespace host {
class Image;
class Text;
}  // namespace host
class GamePlay;

class TaskMeter : public host::Component {
public:
    host::Ref<GamePlay> gamePlay;
    host::Ref<host::Image> bar;
    host::Ref<host::Text> percent;
    host::Vec4 below{0.965f, 0.690f, 0.204f, 1.0f};
    host::Vec4 passing{0.298f, 0.643f, 0.318f, 1.0f};
    // Seconds between two readings of the score.
    float interval = 0.2f;
    // Share of the gap to the reading closed per second.
    float glide = 6.0f;

    // The last reading, between 0 and 1, and what the bar shows now.
    float reading() const { return reading_; }
    float shown() const { return shown_; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Read();
    void Show();

    float reading_ = 0.0f;
    float shown_ = 0.0f;
    float sinceRead_ = 0.0f;
};
