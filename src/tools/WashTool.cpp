#include "tools/WashTool.h"

#include "core/GameManager.h"
#include "tools/ToolController.h"

void WashTool::AddOwnHandlers(GameManager& manager) {
    // The wash of the moment the tool came out; held weakly, since the wash may end first.
    host::Ref<ToolController> wash = ToolController::instance;
    if (!wash) return;
    handlers.Add(manager.OnDeselectTool.Subscribe(this, [wash] {
        if (ToolController* controller = wash.get()) controller->OnDeselectTool();
    }));
}

void WashTool::CountSpot(host::ContactVolume& spot) {
    if (ToolController* wash = ToolController::instance.get()) wash->ToolCollide(spot);
}

bool WashTool::Reaches(const host::ContactVolume& other) const {
    return IsOnHead(other) && canDetectCollision;
}
