#pragma once
// The shared look: meshes, materials, sound clips and pictures made by code at start-up and
// registered in the world's resources under the paths the components and scenes use.
//
// Resource paths (host::Resources):
//   Material   "Material/Face 1".."Material/Face 3"  skin tones (shader "Lit")
//   Material   "Material/Beard", "Material/BeardShort", "Material/BeardSmallShort",
//              "Material/Hair", "Material/HairShort", dyes "Material/Dye/LongBeard <n>",
//              "Material/Dye/ShortBeard <n>", "Material/Dye/LongHair <n>" (n = 1..4),
//              "Material/DyeTip <n>", tools "Material/Steel", "Material/Plastic <colour>"...
//   Mesh       "Mesh/Head" (blend shape 0 eyes closed, 1 pain), "Mesh/Eyes", "Mesh/Tuft",
//              "Mesh/Sphere", "Mesh/Box", "Mesh/Quad", tool meshes "Mesh/Tool/<ToolName>"
//   AudioClip  "Sound/<name>" (see Sounds)
//   Template   "BeardStyles/<Style>", "BeardStylesWithoutCollider/<Style>", "Hair/<Model>"
//   Sprite     "GoalPictures/L<nn>_<TaskType>", "UI/<name>"

namespace host {
class World;
}

namespace content {

// Meshes and materials.
void RegisterLook(host::World& world);

}  // namespace content
