#pragma once
// The card of one task type on the task list: the goal picture of the level's task of that
// type, the same picture the task and its results show, and a title that names what the goal
// asks for (a clean shave, a goatee, a buzz cut) rather than the kind of task. A card asking
// again for what an earlier task of the level asked says that it is one more.

#include <string>
#include <string_view>

#include "core/TaskType.h"
#include "host/Component.h"
#include "host/Object.h"

namespace host {
class Image;
class Text;
class World;
}  // namespace host
namespace content {
struct TargetRecipe;
}

class TaskCard : public host::Component {
public:
    TaskType type = TaskType::BeardCut;
    host::Ref<host::Image> picture;
    host::Ref<host::Text> title;

    // Put before the title of a task that asks for what an earlier task of its level asked.
    static constexpr std::string_view kRepeatPrefix = "再来一位:";

    // The title of a task of `type` whose target follows `recipe` (null when it has none).
    static std::string TitleFor(const content::TargetRecipe* recipe, TaskType type);
    // Shows the goal and title of the current level's task of `type`, if it has one: done
    // as the list is built too, so that its pictures are known while it is prepared.
    void Show(host::World& world);

protected:
    void OnEnable() override;
};
