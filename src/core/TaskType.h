#pragma once
// The three kinds of task. The enumerator names double as the default gameplay scene names.

#include <cstdint>
#include <string>

enum class TaskType : std::int32_t {
    BeardCut = 0,
    BeardWash = 1,
    HairCut = 2,
};

// "BeardCut", "BeardWash" or "HairCut"; a value outside the enumeration gives its number.
std::string TaskTypeName(TaskType type);
