/*
 * Copies the condition's answer to the target's active state, calling `SetActive` only on a
 * change.
 */
#include "content/ui/ShowWhile.h"

#include "host/SceneObject.h"

void ShowWhile::OnLateFrame() {
    host::SceneObject* target = target_.get();
    if (!target || !condition_) return;
    const bool show = condition_();
    if (target->activeSelf() != show) target->SetActive(show);
}
