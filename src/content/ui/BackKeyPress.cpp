/*
 * Turns a back-key press into a click on this object's button, provided an interface raycast at
 * the button's centre lands on the object or one of its descendants.
 */
#include "content/ui/BackKeyPress.h"

#include "host/Button.h"
#include "host/Input.h"
#include "host/Interface.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/World.h"

void BackKeyPress::OnFrame() {
    if (!world().Get<host::Input>().backKeyWentDown()) return;
    host::Button* button = object().GetComponent<host::Button>();
    const host::RectTransform* rect = object().GetComponent<host::RectTransform>();
    if (!button || !button->interactable || !rect) return;
    // Whatever a finger would touch there is what the back key reaches.
    const host::Graphic* top = world().Get<host::Interface>().Raycast(rect->screenRect().center());
    // Climbs the parents because the ray may meet a label or icon inside the button; with no hit
    // the loop never runs.
    for (const host::SceneObject* o = top ? &top->object() : nullptr; o; o = o->parent()) {
        if (o != &object()) continue;
        button->onClick.Raise();
        return;
    }
}
