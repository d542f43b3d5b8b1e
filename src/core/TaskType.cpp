/*
 * Turns a task type into text; values without a case, such as 7, leave the switch and become "7".
 */
#include "core/TaskType.h"

std::string TaskTypeName(TaskType type) {
    switch (type) {
        case TaskType::BeardCut:
            return "BeardCut";
        case TaskType::BeardWash:
            return "BeardWash";
        case TaskType::HairCut:
            return "HairCut";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}
