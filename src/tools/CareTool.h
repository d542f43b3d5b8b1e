#pragma once
// A hand tool that cuts nothing: it follows the finger while held, glides home at release and
// reacts to what its blade touches. Subclasses add their own handlers after these two.

#include <functional>

#include "tools/ToolSubscriptions.h"
#include "tools/Tools.h"

class CareTool : public Tools {
protected:
    // Rest position first, then dragging on select and the release on deselect.
    void OnEnable() override;
    void OnDisable() override;

    // Adds a handler to one of the game manager's events until the tool is disabled.
    void Subscribe(ToolSubscriptions::ManagerEvent event, std::function<void()> handler);

    // Anything on the head but the skin and the region dividers: spots, drops, pieces.
    static bool IsOnHead(const host::ContactVolume& other);
    // Shows or hides the touched object's mesh.
    static void ShowMesh(const host::ContactVolume& other, bool visible);

private:
    ToolSubscriptions subscriptions_;
};
