/*
 * Makes the panel reachable through `instance` once enabled; closing deactivates its object.
 */
#include "presentation/TutorialFreeMode.h"

#include "host/SceneObject.h"

void TutorialFreeMode::OnEnable() {
    instance = this;
}

void TutorialFreeMode::CloseTutorailpanel() {
    object().SetActive(false);
}
