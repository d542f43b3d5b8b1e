#pragma once
// A care tool of the beard wash: every release lets the wash controller test whether the
// step is done, and each spot the tool reaches is counted there.

#include "tools/CareTool.h"

class WashTool : public CareTool {
protected:
    // The wash step test, when a wash is running in this scene.
    void AddOwnHandlers(GameManager& manager) override;

    // Reports a touched spot to the running wash, if any.
    static void CountSpot(host::ContactVolume& spot);
    // The contact acts: a spot on the head, touched on a stroke the gate lets through.
    bool Reaches(const host::ContactVolume& other) const;
};
