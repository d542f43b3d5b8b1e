#pragma once
// Builds any gameplay scene from its row of the scene table: the game manager first, then the
// scene's controller and the gameplay screen (their enable hooks reach the manager), then the
// room, the customer and the waiting man, the beard or hair, the camera rig with the tools
// resting under its pivot, the falling-hair effects and the interface.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/GameplaySceneTable.h"
#include "content/scenes/GameplayScreenBuilder.h"
#include "host/Math.h"

namespace host {
class Material;
class Scene;
class SceneObject;
class World;
}  // namespace host
class ColorBrush;
class GameManager;
class GamePlay;

class GameplaySceneBuilder {
public:
    // Where the tools rest, local to the camera pivot: right of the face, in the close-up's view.
    static inline const host::Vec3 kRestPosition{0.14f, -0.09f, -0.03f};
    // The close-up end and the far end of the approach, on the pivot's depth axis.
    static constexpr float kCloseUpZ = -0.45f;
    static constexpr float kFarZ = -1.2f;

    GameplaySceneBuilder(host::Scene& scene, host::World& world, const GameplaySceneRow& row);
    void Build();

private:
    void BuildController(host::SceneObject& root);
    void ConnectColorPanel(ColorBrush& brush, const GameplayScreenBuilder::Result& ui);
    void BuildRoom();
    void BuildCustomer();
    void BuildWaitingMan(const std::shared_ptr<host::Material>& skin);
    host::SceneObject& BuildPieces(const std::string& parentName, bool hair);
    // The skin point of head space seen straight from the front at (x, y), if the head
    // reaches there.
    static std::optional<host::Vec3> SkinFacing(float x, float y);
    void BuildBeard();
    bool IsHairScene() const;
    static std::string HairModelPath(const char* model);
    bool HairModelsRegistered() const;
    std::string BeardStyleForTask() const;
    void BuildCameraRig();
    void BuildTools();
    host::SceneObject& BuildTool(Utility::Tool tool);
    void BuildEffects();
    void BuildWashSpots();
    void BuildFreeModePatches();

    std::shared_ptr<host::Material> Look(const std::string& path, const host::Vec4& colour,
                                         const char* shader = "Lit");
    host::SceneObject& Shape(host::SceneObject& parent, const std::string& name,
                             const std::string& mesh, const host::Vec3& position,
                             const host::Vec3& scale, const std::shared_ptr<host::Material>& look);

    host::Scene& scene_;
    host::World& world_;
    const GameplaySceneRow& row_;
    GameManager* manager_ = nullptr;
    GamePlay* gamePlay_ = nullptr;
    host::SceneObject* controllerObject_ = nullptr;
    host::SceneObject* customer_ = nullptr;
    host::SceneObject* head_ = nullptr;
    host::SceneObject* pivot_ = nullptr;
    host::SceneObject* hairParent_ = nullptr;
    host::SceneObject* spotParent_ = nullptr;
    std::vector<host::SceneObject*> tools_;
};
