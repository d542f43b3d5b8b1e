#pragma once
// The interface of a gameplay scene: the tool bar (a strip of tool buttons with padlocks
// behind a mask, moved by two arrows), Done (free mode: submit, restart and menu), the clock, the
// goal picture that zooms, pause and its menu, the time-up panel, the tutorial overlay with its
// hand, the free-mode explanation, the colour chooser and the purchase pop-up templates of the
// buyable tools.

#include <vector>

#include "content/scenes/GameplaySceneTable.h"
#include "host/SceneBuild.h"

namespace host {
class AnimationController;
class Button;
class Scene;
class SceneObject;
class World;
}  // namespace host
class GameManager;
class GamePlay;
class ScrollController;
class UiKit;

class GameplayScreenBuilder {
public:
    struct Result {
        // In bar order.
        std::vector<host::SceneObject*> toolButtons;
        host::SceneObject* colorPanel = nullptr;
        // The colour panel's dye buttons, for colour numbers 1 to 4.
        std::vector<host::Button*> colorButtons;
        // Their ticks, in the same order; the chosen dye's is shown.
        std::vector<host::SceneObject*> colorTicks;
        host::AnimationController* taskAnimator = nullptr;
        // Free mode's ways out, in place of Done; the scene hands them to its controller.
        host::Button* submitButton = nullptr;
        host::Button* restartButton = nullptr;
        host::Button* menuButton = nullptr;
    };

    // Buyable tools and their prices in coins.
    struct Price {
        Utility::Tool tool;
        int coins;
    };
    static const std::vector<Price>& Prices();

    GameplayScreenBuilder(host::Scene& scene, host::World& world, const GameplaySceneRow& row,
                          GameManager& manager, GamePlay& gamePlay);
    // A slice a part; what the scene wires to its controller and tools lands in `result`.
    host::SceneBuild Build(Result& result);

private:
    host::SceneBuild BuildToolBar(UiKit& kit, host::SceneObject& panel, Result& result);
    void BuildDone(UiKit& kit, host::SceneObject& panel);
    // How close the head is to the goal, as the results screen would score it now.
    void BuildMeter(UiKit& kit, host::SceneObject& panel);
    void BuildFreeModeExits(UiKit& kit, host::SceneObject& panel, Result& result);
    void BuildTopBar(UiKit& kit, host::SceneObject& canvas, host::SceneObject& panel);
    void BuildPause(UiKit& kit, host::SceneObject& canvas);
    void BuildTimeUp(UiKit& kit, host::SceneObject& canvas);
    void BuildTutorial(UiKit& kit, host::SceneObject& canvas, const Result& result);
    void BuildFreeModeExplanation(UiKit& kit, host::SceneObject& canvas);
    void BuildColorPanel(UiKit& kit, host::SceneObject& canvas, Result& result);
    void BuildPopUps(UiKit& kit, host::SceneObject& canvas);

    host::Scene& scene_;
    host::World& world_;
    const GameplaySceneRow& row_;
    GameManager& manager_;
    GamePlay& gamePlay_;
    host::SceneObject* leftPanel_ = nullptr;
    host::SceneObject* taskCard_ = nullptr;
    ScrollController* toolBarScroll_ = nullptr;
};
