#pragma once
// Draws its image only while it has a picture: a snapshot or goal picture that is missing
// leaves its frame empty instead of showing a blank white rectangle.

#include "host/Component.h"

class ShowOnlyWithPicture : public host::Component {
protected:
    void OnLateFrame() override;
};
