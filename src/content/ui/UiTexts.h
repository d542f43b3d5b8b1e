#pragma once
// The interface's texts that the feedback pieces add (meter, stars, hints, tool pop-ups) and
// the names of the tools for sale, kept together so each has one place to be translated.

#include <string_view>

#include "core/Utility.h"

struct UiTexts {
    UiTexts() = delete;

    static constexpr std::string_view kMeterCaption = "完成度";
    static constexpr std::string_view kTapToSkip = "轻触屏幕跳过";
    static constexpr std::string_view kNotEnoughCoinInTask =
        "金币不够买这个工具。\n去商店看视频就能领取金币!";
    // The banner shown while progress cannot be saved.
    static constexpr std::string_view kProgressNotSaved = "进度无法保存";

    // The name a tool is sold under, and in one line what it is good for; empty for a tool
    // that is never sold.
    static std::string_view ToolTitle(Utility::Tool tool);
    static std::string_view ToolUse(Utility::Tool tool);
};
