#pragma once
// A hand tool that cuts nothing: it follows the finger while held, glides home at release and
// reacts to what its blade touches. Subclasses add their own handlers after the base ones.

#include "tools/Tools.h"

class GameManager;

class CareTool : public Tools {
protected:
    // Rest position, then dragging on select and the release on deselect, then the tool's own.
    void OnEnable() final;
    void OnDisable() final;

    // The tool's own handlers on the manager the base handlers went to.
    virtual void AddOwnHandlers(GameManager& /*manager*/) {}
    virtual void RemoveOwnHandlers(GameManager& /*manager*/) {}

    // Anything on the head but the skin and the region dividers: spots, drops, pieces.
    static bool IsOnHead(const host::ContactVolume& other);
    // Shows or hides the touched object's mesh.
    static void ShowMesh(const host::ContactVolume& other, bool visible);
};
