#pragma once
// A hand tool's object from its row of the tool table, resting under the camera pivot.

#include "core/Utility.h"
#include "host/Bounds.h"
#include "host/Math.h"

namespace host {
class SceneObject;
}
class ShapeKit;
struct GameplaySceneRow;

class ToolBuilder {
public:
    // Where the tools rest, local to the camera pivot: right of the face, in the close-up's view.
    static inline const host::Vec3 kRestPosition{0.14f, -0.09f, -0.03f};

    ToolBuilder(const ShapeKit& kit, const GameplaySceneRow& scene, host::SceneObject& pivot,
                host::SceneObject* face)
        : kit_(kit), scene_(scene), pivot_(pivot), face_(face) {}

    // The tool's root, inactive until the tool bar picks it.
    host::SceneObject& Build(Utility::Tool tool) const;

private:
    // Room a fingertip needs around a model's edges, in metres.
    static constexpr float kFingerMargin = 0.008f;

    // The box around every mesh the model draws, in the model's space.
    static host::Bounds ModelBounds(const host::SceneObject& model);
    void BuildStandIn(host::SceneObject& model, Utility::Tool tool, bool wash) const;

    const ShapeKit& kit_;
    const GameplaySceneRow& scene_;
    host::SceneObject& pivot_;
    host::SceneObject* face_;
};
