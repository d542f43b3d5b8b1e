#pragma once
// Every hand tool of the gameplay scenes in one row: the component it gets (with the
// materials it swaps in), its picture, and the shapes of its object. A new tool is a new
// enumerator, its component and one row here.
//
// Each tool's object: a root under the camera pivot; below it a model (the look's mesh at
// "Mesh/Tool/<Tool name>", else a stand-in of a handle and a head, round for the wash's care
// tools) carrying the pick shape the game manager's ray finds; and the blade, whose contact
// volume hands contacts to the tool.

#include <span>

#include "content/pictures/UiIcons.h"
#include "core/Utility.h"
#include "host/Math.h"

namespace host {
class SceneObject;
}
class ShapeKit;
class Tools;
struct GameplaySceneRow;

// What a row's component is fitted with.
struct ToolFitting {
    host::SceneObject& root;
    host::SceneObject& model;
    // The customer's head (the razor watches it for nicks).
    host::SceneObject* face;
    const GameplaySceneRow& scene;
    const ShapeKit& kit;
};

struct ToolRow {
    Utility::Tool tool = Utility::Tool::NONE;
    Tools& (*equip)(const ToolFitting&) = nullptr;
    UiIcons::SpritePtr (*icon)(UiIcons&) = nullptr;
    // A care tool of the wash (shower, towel, lotion, perfume).
    bool wash = false;
    // The pick shape at the working point: a sphere around the model's origin (a box around
    // the whole model picks the tool too).
    float pickRadius = 0.05f;
    // The blade: a box behind the root, reaching over the depth of the face's front.
    host::Vec3 bladeCentre{0.0f, 0.0f, -0.07f};
    host::Vec3 bladeSize{0.03f, 0.012f, 0.12f};
};

class ToolTable {
public:
    ToolTable() = delete;

    static std::span<const ToolRow> All();
    // Null for NONE or a value no row has.
    static const ToolRow* Find(Utility::Tool tool);
    // The tool's picture; the plain scissors for a value no row has.
    static UiIcons::SpritePtr Icon(UiIcons& icons, Utility::Tool tool);
};
