#pragma once
// What the two trimmers share: a looping trimmer sound from pick-up to release.

#include "tools/Tools.h"

class Trimmers : public Tools {
public:
    void PlaySound();
    void StopSound();

protected:
    void AddOwnHandlers(GameManager& manager) override;
};
