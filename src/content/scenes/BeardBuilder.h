#pragma once
// The customer's beard or hair: the authored style the task was written on when there is one,
// otherwise pieces laid over the skin in rows.

#include <string>

namespace host {
class SceneObject;
}
class GameManager;
class HairToolController;
class ShapeKit;
struct GameplaySceneRow;

class BeardBuilder {
public:
    BeardBuilder(const ShapeKit& kit, const GameplaySceneRow& row, host::SceneObject& customer)
        : kit_(kit), row_(row), customer_(customer) {}

    // Gives the manager its beard parent; a hair-steps controller gets the hair it combs.
    void Build(GameManager& manager, HairToolController* hairSteps) const;

private:
    host::SceneObject& BuildPieces(const std::string& parentName, bool hair) const;
    std::string BeardStyleForTask() const;

    const ShapeKit& kit_;
    const GameplaySceneRow& row_;
    host::SceneObject& customer_;
};
