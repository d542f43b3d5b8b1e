/*
 * Spreads the active children that have a rect evenly about x = 0, in child order, leaving their y
 * alone.
 */
#include "content/ui/CentreActiveChildren.h"

#include <vector>

#include "host/RectTransform.h"
#include "host/SceneObject.h"

void CentreActiveChildren::OnFirstFrame() {
    std::vector<host::RectTransform*> shown;
    for (const auto& child : object().children())
        if (child->activeSelf())
            if (auto* rect = child->GetComponent<host::RectTransform>()) shown.push_back(rect);
    // Three children 100 apart start at -100 and end at 100; testing for none keeps the unsigned
    // size from wrapping.
    const float first =
        -0.5f * spacing * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0);
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->anchoredPosition.x = first + spacing * static_cast<float>(i);
}
