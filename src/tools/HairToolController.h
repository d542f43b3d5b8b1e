#pragma once
// Runs a hair cut in two phases, one tool each: counts the pieces the tools touch, moves to
// the second tool after a release above 90 percent, and turns the counts into the result.

#include <vector>

#include "host/Component.h"
#include "host/Event.h"
#include "host/Object.h"

namespace host {
class ContactVolume;
class SceneObject;
}  // namespace host
class GameManager;

class HairToolController : public host::Component {
public:
    static inline host::Ref<HairToolController> instance;

    std::vector<host::Ref<host::SceneObject>> uiTools;
    host::Ref<host::SceneObject> allShortHairParent;

    int ActiveToolIndex() const { return activeToolIndex; }
    void ActiveToolIndex(int value);
    void Countinghair();
    void ResetToolIndex();
    void ToolCollide(host::ContactVolume& other);
    void OnDeselectTool();
    float CalculatingResult() const;

    int GetCounter() const { return counter; }
    int GetShortHairChildCount() const { return shortHairChildCount; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableDisableCollider(bool value);
    void ResetAllData();

    int counter = 0;
    int activeToolIndex = 0;
    int shortHairChildCount = 0;
    // Ended when disabled.
    host::Subscriptions subscriptions_;
};
