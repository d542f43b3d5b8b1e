#include "tools/CareTool.h"

#include "core/GameManager.h"
#include "core/Tags.h"
#include "host/ContactVolume.h"
#include "host/Renderer.h"
#include "host/SceneObject.h"

void CareTool::OnEnable() {
    Tools::OnEnable();
    Subscribe(&GameManager::OnSelectTool, [this] { Shaving(); });
    Subscribe(&GameManager::OnDeselectTool, [this] { OnDeselect(); });
}

void CareTool::OnDisable() { subscriptions_.RemoveAll(); }

void CareTool::Subscribe(ToolSubscriptions::ManagerEvent event, std::function<void()> handler) {
    if (GameManager* manager = GameManager::instance.get()) {
        subscriptions_.Add(*manager, event, std::move(handler));
    }
}

bool CareTool::IsOnHead(const host::ContactVolume& other) {
    const host::SceneObject& touched = other.object();
    return !touched.CompareTag(Tags::player) && !touched.CompareTag(Tags::devider);
}

void CareTool::ShowMesh(const host::ContactVolume& other, bool visible) {
    if (auto* renderer = other.object().GetComponent<host::Renderer>()) {
        renderer->SetVisible(visible);
    }
}
