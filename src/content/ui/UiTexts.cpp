/*
 * Finds the sale name and one-line use of a tool in a small constant table. Both public functions
 * share one linear search and return views of string literals, which stay valid for the whole run.
 */
#include "content/ui/UiTexts.h"

#include <array>

namespace {

using Tool = Utility::Tool;

struct ToolText {
    Tool tool;
    std::string_view title;
    std::string_view use;
};

constexpr std::array<ToolText, 7> kToolTexts = {{
    {Tool::RAZOR_2, "金色剃刀", "更锋利的刀刃, 一刀刮得更干净"},
    {Tool::RAZOR_3, "钻石剃刀", "最锋利的刀刃, 又快又准地刮净胡子"},
    {Tool::TRIMMER_2, "专业推子", "把长胡子推短, 留下整齐的胡茬"},
    {Tool::TRIMMER_3, "无线推子", "更宽的刀头, 一次推短一大片"},
    {Tool::SCISSOR, "理发剪", "修出胡子和头发的造型"},
    {Tool::TOWEL, "热毛巾", "洗完之后把胡子擦干"},
    {Tool::PERFUME, "古龙香水", "最后喷一喷, 顾客清香离店"},
}};

// A tool without a row gives null, which both callers turn into an empty view.
const ToolText* Find(Tool tool) {
    for (const ToolText& t : kToolTexts)
        if (t.tool == tool) return &t;
    return nullptr;
}

}  // namespace

std::string_view UiTexts::ToolTitle(Utility::Tool tool) {
    const ToolText* t = Find(tool);
    return t ? t->title : std::string_view();
}

std::string_view UiTexts::ToolUse(Utility::Tool tool) {
    const ToolText* t = Find(tool);
    return t ? t->use : std::string_view();
}
