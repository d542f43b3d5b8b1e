// Test-only stand-in for the guided tutorial until the real one is on main: it becomes the
// instance and, like every handler on the paths the tests reach, moves on one step per call.
#include "presentation/TutorialController.h"

void TutorialController::OnCreate() {
    instance = this;
}

void TutorialController::OnFirstFrame() {}

void TutorialController::TaskTutorials() {
    ++tutorialstep;
}

host::Routine TutorialController::EndTutorial() {
    co_return;
}
