#include "menus/ScrollController.h"

#include "presentation/TutorialController.h"
#include "presentation/TutorialFreeMode.h"

namespace {
// The page the level-5 tutorial asks the player to find, and the one that ends the free-mode
// explanation.
constexpr int kTutorialToolPage = 3;
constexpr int kTutorialWaitsForScroll = 13;
constexpr int kFreeModeExplainedPage = 7;
}  // namespace

void ScrollController::OnSlideEnded() {
    TutorialController* tutorial = TutorialController::instance.get();
    if (counter == kTutorialToolPage && tutorial &&
        tutorial->tutorialstep == kTutorialWaitsForScroll)
        tutorial->TaskTutorials();
    if (TutorialFreeMode* freeMode = TutorialFreeMode::instance.get();
        counter == kFreeModeExplainedPage && freeMode)
        freeMode->CloseTutorailpanel();
}
