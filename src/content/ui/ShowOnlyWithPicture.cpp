/*
 * Enables the image only while it holds a sprite, checked every late frame.
 */
#include "content/ui/ShowOnlyWithPicture.h"

#include "host/Image.h"
#include "host/SceneObject.h"

void ShowOnlyWithPicture::OnLateFrame() {
    if (auto* image = object().GetComponent<host::Image>())
        image->SetEnabled(image->sprite != nullptr);
}
