/*
 * Switches buttons by their position in a list and contact volumes by their parent.
 */
#include "tools/StepButtons.h"

#include "host/ContactVolume.h"
#include "host/SceneObject.h"

void StepButtons::ShowOnly(const std::vector<host::Ref<host::SceneObject>>& buttons, int index) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        // An empty entry is skipped but keeps its position, so the later indices still match their
        // steps.
        if (host::SceneObject* button = buttons[i].get()) {
            button->SetActive(static_cast<int>(i) == index);
        }
    }
}

void StepButtons::SwitchChildVolumes(const host::SceneObject* parent, bool on) {
    if (!parent) return;
    for (const auto& child : parent->children()) {
        // Children without a contact volume are passed over.
        if (auto* volume = child->GetComponent<host::ContactVolume>()) volume->SetEnabled(on);
    }
}
