#include "core/Utility.h"

#include "core/BeardIndex.h"

namespace {

constexpr std::array<std::string_view, Utility::TOOL_COUNT> kToolNames = {
    "RAZOR_1",
    "RAZOR_2",
    "RAZOR_3",
    "TRIMMER_1",
    "TRIMMER_2",
    "TRIMMER_3",
    "SCISSOR",
    "COMB_1",
    "COMB_2",
    "SHAVING_LOTION",
    "SHOWER",
    "TOWEL",
    "PERFUME",
    "NONE",
    "SCISSORFORBEARD",
    "COLORTOOL",
    "HEMOSTATIC_PENCIL",
    "FOAM_BRUSH",
};

}  // namespace

std::string Utility::ToolName(Tool tool) {
    const auto value = static_cast<std::int32_t>(tool);
    if (value >= 0 && static_cast<size_t>(value) < kToolNames.size())
        return std::string(kToolNames[static_cast<size_t>(value)]);
    return std::to_string(value);
}

std::optional<Utility::Tool> Utility::ToolFromName(std::string_view name) {
    for (size_t i = 0; i < kToolNames.size(); ++i)
        if (kToolNames[i] == name) return static_cast<Tool>(i);
    return std::nullopt;
}

BeardList Utility::FindCommon(const BeardList& list1, const BeardList& list2) {
    BeardIndex index(list2.size());
    index.Add(list2, 0);
    BeardList common;
    for (const auto& a : list1)
        for (auto matches = index.Count(*a, 0); matches > 0; --matches) common.push_back(a);
    return common;
}

// A record of list1 is in FindCommon(list1, list2) exactly when its name and type occur in
// list2, so removing those by identity keeps the unmatched ones, each occurrence in place.
BeardList Utility::Difference(const BeardList& list1, const BeardList& list2) {
    BeardIndex index(list2.size());
    index.Add(list2, 0);
    BeardList rest;
    for (const auto& a : list1)
        if (index.Count(*a, 0) == 0) rest.push_back(a);
    return rest;
}
