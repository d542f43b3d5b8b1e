#pragma once
// Builds any gameplay scene from its row of the scene table, in this order: the game manager,
// the scene's controller and the gameplay screen's object (their enable hooks reach the
// manager), then the room, the customer and the waiting man, the beard or hair, the camera
// rig with the tools resting under its pivot, the falling-hair effects, the spots a wash or
// free mode needs, and the interface, which is then wired to the controller and the tools.

#include <vector>

#include "content/scenes/GameplaySceneTable.h"
#include "content/scenes/GameplayScreenBuilder.h"
#include "host/SceneBuild.h"

namespace host {
class Scene;
class SceneObject;
class World;
}  // namespace host
class ColorBrush;
class GameManager;
class GamePlay;

class GameplaySceneBuilder {
public:
    // A slice a part (see host/SceneBuild.h).
    static host::SceneBuild Build(host::Scene& scene, host::World& world,
                                  const GameplaySceneRow& row);

private:
    GameplaySceneBuilder(host::Scene& scene, host::World& world, const GameplaySceneRow& row);
    host::SceneBuild BuildParts();
    void BuildController(host::SceneObject& root);
    void MatchTrimsToTheBeard();
    bool IsHairScene() const;
    static std::string HairModelPath(const char* model);
    bool HairModelsRegistered() const;
    void BuildTools(host::SceneObject& pivot, host::SceneObject* face);
    void ConnectScreen(const GameplayScreenBuilder::Result& ui);
    void ConnectColorPanel(ColorBrush& brush, const GameplayScreenBuilder::Result& ui);

    host::Scene& scene_;
    host::World& world_;
    const GameplaySceneRow& row_;
    GameManager* manager_ = nullptr;
    GamePlay* gamePlay_ = nullptr;
    host::SceneObject* controllerObject_ = nullptr;
    std::vector<host::SceneObject*> tools_;
};
