#include "content/scenes/ToolTable.h"

#include <array>
#include <string>

#include "content/scenes/GameplaySceneTable.h"
#include "content/scenes/ShapeKit.h"
#include "host/Material.h"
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

std::shared_ptr<host::Material> ShortBeard(const ShapeKit& kit) {
    return kit.Look("Material/BeardShort", GameplayColours::kBeardBrown * 0.8f);
}

template <class T>
Tools& Plain(const ToolFitting& fit) {
    return fit.root.AddComponent<T>();
}

Tools& EquipRazor(const ToolFitting& fit) {
    auto& razor = fit.root.AddComponent<Razor>();
    razor.face = fit.face;
    return razor;
}

Tools& EquipTrimmer(const ToolFitting& fit) {
    if (fit.scene.kind == GameplaySceneRow::Kind::FreeMode) {
        // Free mode's trimmer leaves the short beard in the dye last chosen.
        auto& trimmer = fit.root.AddComponent<TrimmerFreeMode>();
        for (int i = 0; i < 5; ++i)
            trimmer.lMat.push_back(
                i == 0 ? ShortBeard(fit.kit)
                       : fit.kit.Look("Material/Dye/ShortBeard " + std::to_string(i),
                                      {0.2f * static_cast<float>(i), 0.3f, 0.8f, 1.0f}));
        return trimmer;
    }
    auto& trimmer = fit.root.AddComponent<Trimmer>();
    trimmer.mat = ShortBeard(fit.kit);
    return trimmer;
}

Tools& EquipScissor(const ToolFitting& fit) {
    if (fit.scene.shapeScissors) return fit.root.AddComponent<ScissorForNewHairCut>();
    return fit.root.AddComponent<Scissor>();
}

Tools& EquipBeardScissor(const ToolFitting& fit) {
    auto& scissor = fit.root.AddComponent<ScissorForBeardCut>();
    scissor.mat = ShortBeard(fit.kit);
    return scissor;
}

Tools& EquipColorBrush(const ToolFitting& fit) {
    const ShapeKit& kit = fit.kit;
    auto& brush = fit.root.AddComponent<ColorBrush>();
    brush.hLongMat = kit.Look("Material/Hair", GameplayColours::kHairBrown);
    brush.bLongMat = kit.Look("Material/Beard", GameplayColours::kBeardBrown);
    brush.hShortMat = kit.Look("Material/HairShort", GameplayColours::kHairBrown);
    brush.bShortMat = ShortBeard(kit);
    for (int i = 0; i <= 4; ++i) {
        const host::Vec4 dye(0.25f * static_cast<float>(i), 0.2f,
                             0.9f - 0.2f * static_cast<float>(i), 1.0f);
        const std::string n = std::to_string(i);
        brush.lLongHMat.push_back(kit.Look("Material/Dye/LongHair " + n, dye));
        brush.lLongbMat.push_back(kit.Look("Material/Dye/LongBeard " + n, dye));
        brush.lShortbMat.push_back(kit.Look("Material/Dye/ShortBeard " + n, dye * 0.8f));
        if (i > 0) brush.colorbrush.push_back(kit.Look("Material/DyeTip " + n, dye));
    }
    brush.colorportionOfTool = fit.model.FindDescendant("Head");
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
    {.tool = Tool::COMB_1, .equip = Plain<Comb>, .icon = [](Icons& i) { return i.Comb(0); }},
    {.tool = Tool::COMB_2, .equip = Plain<Comb>, .icon = [](Icons& i) { return i.Comb(1); }},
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

std::span<const ToolRow> ToolTable::All() {
    return kRows;
}

const ToolRow* ToolTable::Find(Utility::Tool tool) {
    for (const ToolRow& row : kRows)
        if (row.tool == tool) return &row;
    return nullptr;
}

UiIcons::SpritePtr ToolTable::Icon(UiIcons& icons, Utility::Tool tool) {
    const ToolRow* row = Find(tool);
    return row ? row->icon(icons) : icons.Scissors();
}
