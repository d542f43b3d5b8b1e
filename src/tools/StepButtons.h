#pragma once
// What the wash and the hair cut share between their steps: only the current step's button
// shows, and every counted object's contact volume is switched together.

#include <vector>

#include "host/Object.h"

namespace host {
class SceneObject;
}

class StepButtons {
public:
    StepButtons() = delete;

    // Shows the button at `index` and hides the others; an index past the end hides all.
    static void ShowOnly(const std::vector<host::Ref<host::SceneObject>>& buttons, int index);
    // Switches the contact volume of every direct child of `parent`.
    static void SwitchChildVolumes(const host::SceneObject* parent, bool on);
};
