#include "tools/WashTool.h"

#include "core/GameManager.h"
#include "tools/ToolController.h"

void WashTool::OnEnable() {
    CareTool::OnEnable();
    if (host::Ref<ToolController> wash = ToolController::instance) {
        Subscribe(&GameManager::OnDeselectTool, [wash] {
            if (ToolController* controller = wash.get()) controller->OnDeselectTool();
        });
    }
}

void WashTool::CountSpot(host::ContactVolume& spot) {
    if (ToolController* wash = ToolController::instance.get()) wash->ToolCollide(spot);
}

bool WashTool::Reaches(const host::ContactVolume& other) const {
    return IsOnHead(other) && canDetectCollision;
}
