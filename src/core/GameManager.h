#pragma once
// Runs one task inside a gameplay scene: prepares the piece lists and the target, plays the
// camera's approach, routes the primary touch to the interface, a tool or the face, flips a
// tool on a double tap, opens purchase pop-ups and scores the task.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BeardList.h"
#include "core/TaskScoring.h"
#include "core/Utility.h"
#include "host/Component.h"
#include "host/Event.h"
#include "host/Math.h"
#include "host/Object.h"
#include "host/Physics.h"

namespace host {
class Button;
class Template;
class Text;
class VirtualCamera;
class SceneObject;
}  // namespace host
class RotateFace;

class GameManager : public host::Component {
public:
    GameManager();

    static inline host::Ref<GameManager> instance;

    host::Ref<host::VirtualCamera> vCam;
    bool isDollyCameraMoving = false;
    host::Vec2 initialposMouse{0.0f}, finalposMouse{0.0f};
    host::Ref<host::Button> doneButton;
    std::vector<host::Ref<host::Button>> alltoolButton;
    int currentActivatedTools = 0;
    Utility::Tool currentSelectedTools = Utility::Tool::NONE;
    host::Ref<host::SceneObject> cameraPosition;
    host::RaycastHit hitforcheckRotate;
    std::shared_ptr<host::Template> beardFallEffect;
    std::shared_ptr<host::Template> smallBeardFallEffect;
    std::optional<std::string> task;
    host::Ref<host::SceneObject> beardParent;
    SharedBeardList allBeard = std::make_shared<BeardList>();
    SharedBeardList currentBeard = std::make_shared<BeardList>();
    SharedBeardList taskBeard = std::make_shared<BeardList>();
    SharedBeardList differ = std::make_shared<BeardList>();
    float swipeVelocity = 0.0f;
    host::Ref<host::Text> totalCoinText;
    int totalCoin = 0;
    std::vector<host::Ref<host::SceneObject>> allTools;
    host::Ref<host::SceneObject> popUpParent;
    std::vector<std::shared_ptr<host::Template>> allPopUp;
    bool isMouseOnUI = false;
    float totalTime = 14.0f;
    float speedOfDolly = 5.0f;
    float tapThreshold = 0.35f;
    float tapTimer = 0.0f;
    bool tap = false;

    host::Event<> OnCompleteDollyCamera;
    host::Event<> OnTapTool;
    host::Event<> OnSelectTool;
    host::Event<> OnDeselectTool;
    host::Event<const std::string&> OnCompletePurchaseTool;

    int TotalCoin() const { return totalCoin; }
    void TotalCoin(int value);

    void GetAllBeardDetails();
    SharedBeardList ReadFileAndStoreData(const std::string& text);
    // The score the task would get if it ended now, without ending it.
    TaskScoring::Result Score() const;
    void TaskCompleted();
    void SelectTool(int index);
    void AllUitoolsDeactivate();
    void DisableAllTool();
    void CanClickDoneButton();
    void ShowBuyPopUp(int toolIndex);
    void BuyTool(const std::string& toolName);
    void SkipDollyCam();
    host::Routine MoveDollyCamera();
    void UpdateEditor();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void LoadTarget();
    void SetDollyPosition(float position);
    // Screen ray cast from the main camera through the pointer into hitforcheckRotate.
    bool RaycastPointer(const host::Vec2& position);
    void PickUpOrEmptyHand(const host::Vec2& position);
    void FlipTappedTool(const host::Vec2& position);
    RotateFace* FaceRotation() const;

    // Resource path of the target file, named in the reader's log lines.
    std::string taskAssetName;
};
