#pragma once
// A hand tool that cuts nothing: it follows the finger while held, glides home at release and
// reacts to what its blade touches. Subclasses add their own handlers after the base ones.

#include "tools/Tools.h"

class CareTool : public Tools {
protected:
    // Anything on the head but the skin and the region dividers: spots, drops, pieces.
    static bool IsOnHead(const host::ContactVolume& other);
    // Shows or hides the touched object's mesh.
    static void ShowMesh(const host::ContactVolume& other, bool visible);
};
