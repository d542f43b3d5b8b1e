#pragma once
// Lines up the children that are active on the first frame in one centred row, `spacing`
// apart, so a level of one, two or three tasks shows its panels side by side without gaps.

#include "host/Component.h"

class CentreActiveChildren : public host::Component {
public:
    float spacing = 0.0f;

protected:
    void OnFirstFrame() override;
};
