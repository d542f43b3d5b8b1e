/*
 * Holds the table that ties each hand tool to its icon, its wash flag and the function that equips
 * it. ToolBuilder finds the row, builds the tool's root and model, then calls equip, which adds
 * the fitting Tools component to the root, fills in its materials and parts, and returns it. The
 * model must be built before that, because the comb and the dye brush search it for named
 * children. The scene's row decides which component or material some tools get, so one tool can
 * behave differently from scene to scene.
 */
#include "content/scenes/ToolTable.h"

#include <array>
#include <string>

#include "content/look/MaterialLibrary.h"
#include "content/scenes/GameplaySceneTable.h"
#include "content/scenes/ShapeKit.h"
#include "host/Material.h"
#include "host/Mesh.h"
#include "host/MeshRenderer.h"
#include "host/Resources.h"
#include "host/World.h"
#include "host/SceneObject.h"
#include "tools/AfterShave_Lotion.h"
#include "tools/ColorBrush.h"
#include "tools/Comb.h"
#include "tools/HemostaticPencil.h"
#include "tools/Perfume.h"
#include "tools/Razor.h"
#include "tools/Scissor.h"
#include "tools/ScissorForBeardCut.h"
#include "tools/ScissorForNewHairCut.h"
#include "tools/ShavingBrush.h"
#include "tools/Shower.h"
#include "tools/Towel.h"
#include "tools/Trimmer.h"
#include "tools/TrimmerFreeMode.h"

namespace {

using Tool = Utility::Tool;
using Icons = UiIcons;

// Also entry 0 of the short-beard lists of the free-mode trimmer and the dye brush, so all users
// of the natural short beard go to one path.
std::shared_ptr<host::Material> ShortBeard(const ShapeKit& kit) {
    return kit.Look("Material/BeardShort", GameplayColours::kBeardBrown * 0.8f);
}

// What a trimmed piece wears: short hair on a head of hair, short beard on a face.
std::shared_ptr<host::Material> Trimmed(const ToolFitting& fit) {
    const auto kind = fit.scene.kind;
    if (kind == GameplaySceneRow::Kind::HairSteps || kind == GameplaySceneRow::Kind::HairShape)
        return fit.kit.Look("Material/HairShort", GameplayColours::kHairBrown);
    return ShortBeard(fit.kit);
}

// One name, one colour: the brush and the free-mode trimmer share these.
std::shared_ptr<host::Material> DyeLook(const ShapeKit& kit, const std::string& kind, int n) {
    // For kind "ShortBeard" and n = 3 the path is "Material/Dye/ShortBeard 3". Dyes count from 1.
    return kit.Look("Material/Dye/" + kind + " " + std::to_string(n),
                    content::MaterialLibrary::Dye(n));
}

// For tools that need nothing from the fitting but the root. T must derive from Tools.
template <class T>
Tools& Plain(const ToolFitting& fit) {
    return fit.root.AddComponent<T>();
}

Tools& EquipRazor(const ToolFitting& fit) {
    auto& razor = fit.root.AddComponent<Razor>();
    // The face is a pointer that may be null, and it is passed on unchecked.
    razor.face = fit.face;
    return razor;
}

Tools& EquipComb(const ToolFitting& fit) {
    auto& comb = fit.root.AddComponent<Comb>();
    comb.eyes = fit.face ? fit.face->FindChild("Eyes") : nullptr;
    comb.look = fit.model.FindDescendant("Look");
    return comb;
}

Tools& EquipTrimmer(const ToolFitting& fit) {
    if (fit.scene.kind == GameplaySceneRow::Kind::FreeMode) {
        // Free mode's trimmer leaves the short beard in the dye last chosen.
        auto& trimmer = fit.root.AddComponent<TrimmerFreeMode>();
        trimmer.lMat.push_back(ShortBeard(fit.kit));
        // The natural beard takes index 0, so a dye's number is also its index in the list.
        for (int n = 1; n <= content::MaterialLibrary::kDyeCount; ++n)
            trimmer.lMat.push_back(DyeLook(fit.kit, "ShortBeard", n));
        return trimmer;
    }
    auto& trimmer = fit.root.AddComponent<Trimmer>();
    trimmer.mat = Trimmed(fit);
    return trimmer;
}

Tools& EquipScissor(const ToolFitting& fit) {
    // One tool, two components: the scene's flag chooses which cut the scissors make.
    if (fit.scene.shapeScissors) return fit.root.AddComponent<ScissorForNewHairCut>();
    return fit.root.AddComponent<Scissor>();
}

Tools& EquipBeardScissor(const ToolFitting& fit) {
    auto& scissor = fit.root.AddComponent<ScissorForBeardCut>();
    scissor.mat = Trimmed(fit);
    return scissor;
}

Tools& EquipColorBrush(const ToolFitting& fit) {
    const ShapeKit& kit = fit.kit;
    auto& brush = fit.root.AddComponent<ColorBrush>();
    // Entry 0 of each list is the natural colour, which the brush never chooses.
    brush.lLongHMat.push_back(kit.Look("Material/Hair", GameplayColours::kHairBrown));
    brush.lLongbMat.push_back(kit.Look("Material/Beard", GameplayColours::kBeardBrown));
    brush.lShortbMat.push_back(ShortBeard(kit));
    // The three hair and beard lists already hold their natural entry, so dye n lands at index n
    // there. The tip list has no such entry and keeps dye n at n - 1: dye 1 is lLongHMat[1] but
    // colorbrush[0].
    for (int n = 1; n <= content::MaterialLibrary::kDyeCount; ++n) {
        brush.lLongHMat.push_back(DyeLook(kit, "LongHair", n));
        brush.lLongbMat.push_back(DyeLook(kit, "LongBeard", n));
        brush.lShortbMat.push_back(DyeLook(kit, "ShortBeard", n));
        brush.colorbrush.push_back(
            kit.Look("Material/DyeTip " + std::to_string(n), content::MaterialLibrary::Dye(n)));
    }
    // The look's brush has its bristles as a mesh of their own, at the working point.
    host::SceneObject* tip = fit.model.FindDescendant("Head");
    if (const auto bristles =
            kit.world().resources().Load<host::Mesh>("Mesh/Tool/COLORTOOL_Tip")) {
        tip = &fit.model.CreateChild("Tip");
        tip->AddComponent<host::MeshRenderer>(bristles, brush.colorbrush.front());
    }
    // Set before ChooseColor, as are the lists, so the choice finds everything in place.
    brush.colorportionOfTool = tip;
    // The first dye is chosen until the player picks another, so tip and strokes agree at once.
    brush.ChooseColor(1);
    return brush;
}

// In enumeration order.
const std::array<ToolRow, Utility::TOOL_COUNT - 1> kRows = {{
    {.tool = Tool::RAZOR_1, .equip = EquipRazor, .icon = [](Icons& i) { return i.Razor(0); }},
    {.tool = Tool::RAZOR_2, .equip = EquipRazor, .icon = [](Icons& i) { return i.Razor(1); }},
    {.tool = Tool::RAZOR_3, .equip = EquipRazor, .icon = [](Icons& i) { return i.Razor(2); }},
    {.tool = Tool::TRIMMER_1, .equip = EquipTrimmer, .icon = [](Icons& i) { return i.Trimmer(0); }},
    {.tool = Tool::TRIMMER_2, .equip = EquipTrimmer, .icon = [](Icons& i) { return i.Trimmer(1); }},
    {.tool = Tool::TRIMMER_3, .equip = EquipTrimmer, .icon = [](Icons& i) { return i.Trimmer(2); }},
    {.tool = Tool::SCISSOR, .equip = EquipScissor, .icon = [](Icons& i) { return i.Scissors(); }},
    {.tool = Tool::COMB_1, .equip = EquipComb, .icon = [](Icons& i) { return i.Comb(0); }},
    {.tool = Tool::COMB_2, .equip = EquipComb, .icon = [](Icons& i) { return i.Comb(1); }},
    {.tool = Tool::SHAVING_LOTION,
     .equip = Plain<AfterShave_Lotion>,
     .icon = [](Icons& i) { return i.Lotion(); },
     .wash = true},
    {.tool = Tool::SHOWER,
     .equip = Plain<Shower>,
     .icon = [](Icons& i) { return i.Shower(); },
     .wash = true},
    {.tool = Tool::TOWEL,
     .equip = Plain<Towel>,
     .icon = [](Icons& i) { return i.Towel(); },
     .wash = true},
    {.tool = Tool::PERFUME,
     .equip = Plain<Perfume>,
     .icon = [](Icons& i) { return i.Perfume(); },
     .wash = true},
    {.tool = Tool::SCISSORFORBEARD,
     .equip = EquipBeardScissor,
     .icon = [](Icons& i) { return i.BeardScissors(); }},
    {.tool = Tool::COLORTOOL,
     .equip = EquipColorBrush,
     .icon = [](Icons& i) { return i.DyeBrush(); }},
    {.tool = Tool::HEMOSTATIC_PENCIL,
     .equip = Plain<HemostaticPencil>,
     .icon = [](Icons& i) { return i.StypticPencil(); }},
    {.tool = Tool::FOAM_BRUSH,
     .equip = Plain<ShavingBrush>,
     .icon = [](Icons& i) { return i.FoamBrush(); }},
}};

}  // namespace

// The view points into a static table, so it stays valid while the program runs. The table's size
// is fixed at TOOL_COUNT - 1: a surplus row fails to compile, but a forgotten one leaves a blank
// row at the end.
std::span<const ToolRow> ToolTable::All() {
    return kRows;
}

const ToolRow* ToolTable::Find(Utility::Tool tool) {
    // Matches on the tool stored in the row, not on its position, so reordering rows doesn't break
    // lookups. Callers must handle null for a value without a row.
    for (const ToolRow& row : kRows)
        if (row.tool == tool) return &row;
    return nullptr;
}

UiIcons::SpritePtr ToolTable::Icon(UiIcons& icons, Utility::Tool tool) {
    const ToolRow* row = Find(tool);
    // A tool without a row gets the scissors icon, so the shop's cards need no check of their own.
    return row ? row->icon(icons) : icons.Scissors();
}
