/*
 * Holds the fixed rows that drive the gameplay scenes and looks them up by name. The tool bars are
 * defined first and copied into the rows, so a bar must stay above kScenes: objects in one source
 * file are initialised in the order they are defined. The rows are const and never move
 * afterwards, so callers may keep references and pointers to them. Static initialisers in other
 * source files must not read the table, as it may not be filled yet.
 */
#include "content/scenes/GameplaySceneTable.h"

#include <algorithm>

namespace {

using Tool = Utility::Tool;
using Kind = GameplaySceneRow::Kind;

// The beard bar: three razors first and the first trimmer fourth, so level 5's tutorial finds
// the trimmer after three arrow presses.
const std::vector<Tool> kBeardBar = {Tool::RAZOR_1,           Tool::RAZOR_2,   Tool::RAZOR_3,
                                     Tool::TRIMMER_1,         Tool::TRIMMER_2, Tool::TRIMMER_3,
                                     Tool::SCISSORFORBEARD,   Tool::COMB_1,    Tool::FOAM_BRUSH,
                                     Tool::HEMOSTATIC_PENCIL, Tool::COLORTOOL};
// The same eleven tools as kBeardBar with the scissors moved to the front, so they are in view
// without scrolling.
const std::vector<Tool> kScissorBeardBar = {
    Tool::SCISSORFORBEARD, Tool::RAZOR_1,           Tool::RAZOR_2,   Tool::RAZOR_3,
    Tool::TRIMMER_1,       Tool::TRIMMER_2,         Tool::TRIMMER_3, Tool::COMB_1,
    Tool::FOAM_BRUSH,      Tool::HEMOSTATIC_PENCIL, Tool::COLORTOOL};
// The wash sequence in step order; the towel's button is the one named "TOWEL".
const std::vector<Tool> kWashBar = {Tool::SHOWER, Tool::TOWEL, Tool::SHAVING_LOTION, Tool::PERFUME};
// The two step bars differ only in their comb.
const std::vector<Tool> kHairStepsBar = {Tool::COMB_1, Tool::SCISSOR};
const std::vector<Tool> kHairStepsScissorBar = {Tool::COMB_2, Tool::SCISSOR};
// COLORTOOL in a bar is what makes the screen build its dye panel, so these hair cuts can be dyed
// and those with the razor bar cannot.
const std::vector<Tool> kHairShapeBar = {Tool::SCISSOR,   Tool::TRIMMER_1, Tool::TRIMMER_2,
                                         Tool::TRIMMER_3, Tool::COMB_1,    Tool::COLORTOOL};
// Compared with kHairShapeBar, three razors replace the second and third trimmers and the dye
// brush.
const std::vector<Tool> kHairRazorBar = {Tool::RAZOR_1,   Tool::RAZOR_2, Tool::RAZOR_3,
                                         Tool::TRIMMER_1, Tool::SCISSOR, Tool::COMB_1};
// Free mode: everything, so the explanation can walk the whole bar.
const std::vector<Tool> kFreeBar = {Tool::FOAM_BRUSH,        Tool::RAZOR_1,         Tool::RAZOR_2,
                                    Tool::RAZOR_3,           Tool::TRIMMER_1,       Tool::TRIMMER_2,
                                    Tool::TRIMMER_3,         Tool::SCISSORFORBEARD, Tool::COLORTOOL,
                                    Tool::HEMOSTATIC_PENCIL, Tool::SHOWER,          Tool::TOWEL,
                                    Tool::SHAVING_LOTION,    Tool::PERFUME};

// Hair scenes wear the model LoadHair picks for the level; the name is the fallback hair's.
const char* const kHair = "Hair";

// Values follow the member order: name, kind, style, shapeScissors, toolBar. Names must be unique,
// because Find stops at the first match and each row is registered under its name. The scissors
// flag is true on exactly the HairShape rows.
const std::vector<GameplaySceneRow> kScenes = {
    {"BeardCut", Kind::BeardCut, "Medium_Beard", false, kBeardBar},
    {"BeardWash", Kind::BeardWash, "Medium_Beard", false, kWashBar},
    {"HairCut", Kind::HairSteps, kHair, false, kHairStepsBar},
    {"LongBeardcutWithRazor", Kind::BeardCut, "Long_Beard", false, kBeardBar},
    {"LongBeardCutwithScissor", Kind::BeardCut, "Long_Beard", false, kScissorBeardBar},
    {"HairCutScissor", Kind::HairSteps, kHair, false, kHairStepsScissorBar},
    {"UpdateBeardCut1", Kind::BeardCut, "Full_Beard", false, kBeardBar},
    {"UpdateBeardCut2", Kind::BeardCut, "Small_Beard", false, kBeardBar},
    {"UpdateBeardWash", Kind::BeardWash, "Full_Beard", false, kWashBar},
    {"UpdateBeardWash1", Kind::BeardWash, "Small_Beard", false, kWashBar},
    {"UpdateHairCut1", Kind::HairShape, kHair, true, kHairShapeBar},
    {"UpdateHairCut2", Kind::HairShape, kHair, true, kHairShapeBar},
    {"UpdateHairCut3", Kind::HairShape, kHair, true, kHairShapeBar},
    {"UpdateHairCut4Scissor", Kind::HairShape, kHair, true, kHairShapeBar},
    {"UpdateHairCut5Scissor", Kind::HairShape, kHair, true, kHairShapeBar},
    {"UpdateHairCut6Razor", Kind::HairShape, kHair, true, kHairRazorBar},
    {"UpdateFreeMode", Kind::FreeMode, "Full_Beard", false, kFreeBar},
};

}  // namespace

const std::vector<GameplaySceneRow>& GameplaySceneTable::All() {
    return kScenes;
}

// Scans the rows for an exact, case-sensitive match: "LongBeardcutWithRazor" is found, but the
// same name with a capital C in "Cut" gives null.
const GameplaySceneRow* GameplaySceneTable::Find(const std::string& name) {
    const auto it = std::find_if(kScenes.begin(), kScenes.end(),
                                 [&name](const GameplaySceneRow& s) { return s.name == name; });
    return it == kScenes.end() ? nullptr : &*it;
}
