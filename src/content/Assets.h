#pragma once
// The shared look: meshes, materials, sound clips, beard styles, hair models and goal
// pictures, made by code at start-up (see Look) and registered in the world's resources under
// the paths the components and scenes use.
//
// Resource paths (host::Resources):
//   Material   "Material/Face 1".."Material/Face 3"  skin tones ("Lit", palette texture); the
//              head and the eyes both wear the face material
//   Material   "Material/Beard", "Material/BeardShort", "Material/BeardSmallShort" (the short
//              material of Small_Beard styles), "Material/Hair", "Material/HairShort"; short
//              ones draw the same tuft shorter through "_Length"
//   Material   dyes n = 1..4: "Material/Dye/LongBeard <n>", "Material/Dye/ShortBeard <n>" (also
//              for short hair), "Material/Dye/LongHair <n>", brush tips "Material/DyeTip <n>";
//              colour 0 is the natural material
//   Material   "Material/Tool", "Material/Room" (white, for the vertex-coloured models),
//              "Material/Steel", "Material/Chrome", "Material/Plastic <Black|White|Red|Blue>",
//              "Material/Cloth" ("_Diffusecolor"), "Material/MirrorGlass",
//              "Material/WaterDrop", "Material/Foam", "Material/Scratch", "Material/HairFall",
//              "Material/Spray" (MaterialLibrary.h)
//   Mesh       "Mesh/Head" (blend shape 0 "EyesClosed", 1 "Pain"), "Mesh/Head Stubble" (the
//              same, shadowed where a beard grows, for a bearded customer), "Mesh/Eyes", "Mesh/Tuft",
//              "Mesh/Sphere", "Mesh/Box", "Mesh/WaterDrop" (the wash's drops),
//              "Mesh/Tool/<Tool name>" and "Mesh/Tool/COLORTOOL_Tip" (ToolMeshes.h),
//              "Mesh/Room/<Floor|Wall|Chair|MirrorFrame|MirrorGlass|Shelf|Poster|Lamp|Window|
//              Bench|Door>", "Mesh/Cloth", "Mesh/Torso", "Mesh/Newspaper" (RoomMeshes.h)
//   AudioClip  "Sound/<name>" (SoundLibrary.h; the sound controller's tool list is
//              SoundLibrary::kToolSoundOrder)
//   Template   "BeardStyles/<Style>", "BeardStylesWithoutCollider/<Style>" for Small_Beard,
//              Medium_Beard, Full_Beard, Long_Beard; "Hair/Long_Hair" (levels 7, 19, 20, 23)
//              and "Hair/Classic_Hair" (every other level) (PieceTemplates.h)
//   Sprite     "GoalPictures/L<nn>_<TaskType>" for every task of assets/levels.json
//   Text       "Targets/L<nn>_<TaskType>" from assets/Targets (written by quenvale-author from
//              assets/recipes.json, which also names each task's style or hair model)
//
// Head space (HeadShape.h): metres, +Y up, the face looking toward +Z. The head, eyes, cloth,
// styles and hair models all share it: place them with one transform.

namespace host {
class World;
}

namespace content {

// Everything above but the target files. Takes a few tenths of a second.
void RegisterLook(host::World& world);

}  // namespace content
