#pragma once
// Reader of target-shape files: the pieces a finished task must leave standing. Each line is
// "<name>-<type>" ended by a line feed; text after the last line feed is not a line.

#include <string_view>

#include "core/BeardList.h"

namespace host {
class Log;
}

class TargetShape {
public:
    TargetShape() = delete;

    // One new record per well-formed line, in file order. A line without a hyphen or with an
    // unreadable type is skipped and logged with fileName and its 1-based line number, so one
    // authoring slip costs one piece rather than the whole task.
    static BeardList Read(std::string_view text, std::string_view fileName, host::Log& log);
};
