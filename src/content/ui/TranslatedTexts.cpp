/*
 * On creation, swaps the text of each label found under its object for the lookup's result on that
 * same text.
 */
#include "content/ui/TranslatedTexts.h"

#include <vector>

#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/Texts.h"
#include "host/World.h"

void TranslatedTexts::OnCreate() {
    const host::Texts& texts = world().Get<host::Texts>();
    std::vector<host::Text*> labels;
    object().GetComponentsInChildren(labels, true);
    for (host::Text* label : labels) label->text = texts(label->text);
}
