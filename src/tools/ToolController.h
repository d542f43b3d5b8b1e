#pragma once
// Runs a beard wash: rebuilds the beard the cut left, shows one care tool at a time, counts
// the coverage spots the tool touches and moves on at a release above 75 percent.

#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/Event.h"
#include "host/Object.h"
#include "host/Routine.h"

namespace host {
class AnimationController;
class ContactVolume;
class Material;
class SceneObject;
}  // namespace host
class GameManager;
class LevelController;

class ToolController : public host::Component {
public:
    static inline host::Ref<ToolController> instance;

    std::vector<host::Ref<host::SceneObject>> uiTools;
    host::Ref<host::SceneObject> allbeardparent;
    host::Ref<host::AnimationController> taskAnimator;
    int counter = 0;
    int activeToolIndex = 0;
    host::Ref<LevelController> m_LevelController;
    std::shared_ptr<host::Material> smallBeardMat;
    std::shared_ptr<host::Material> mediumBeardMat;

    host::Event<> OnCompleteBeardWash;

    int ActiveToolIndex() const { return activeToolIndex; }
    void ActiveToolIndex(int value);
    void ResetToolIndex();
    void ResetAllData();
    void RandomizeTools();
    void EnableDisableCollider(bool value);
    void DisablewaterDrops(bool value);
    void ToolCollide(host::ContactVolume& other);
    void OnDeselectTool();
    host::Routine BeardWashCompletd();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Puts back the beard the preceding cut left, so the wash is done on the player's work.
    void RebuildBeard();

    // Ended when disabled.
    host::Subscriptions subscriptions_;
};
