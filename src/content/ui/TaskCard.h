#pragma once
// The card of one task type on the task list: the goal picture of the level's task of that
// type, the same picture the task and its results show, and a title that names what the goal
// asks for (a clean shave, a goatee, a buzz cut) rather than the kind of task.

#include <string>

#include "core/TaskType.h"
#include "host/Component.h"
#include "host/Object.h"

namespace host {
class Image;
class Text;
}  // namespace host
namespace content {
struct TargetRecipe;
}

class TaskCard : public host::Component {
public:
    TaskType type = TaskType::BeardCut;
    host::Ref<host::Image> picture;
    host::Ref<host::Text> title;

    // The title of a task of `type` whose target follows `recipe` (null when it has none).
    static std::string TitleFor(const content::TargetRecipe* recipe, TaskType type);

protected:
    void OnEnable() override;
};
