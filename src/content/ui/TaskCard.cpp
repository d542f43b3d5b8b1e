#include "content/ui/TaskCard.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "content/levels/TargetRecipes.h"
#include "host/Camera.h"
#include "host/Cameras.h"
#include "host/Image.h"
#include "host/Resources.h"
#include "host/Sprite.h"
#include "host/Text.h"
#include "host/World.h"
#include "host/Texts.h"
#include "levels/LevelController.h"
#include "levels/Task.h"

namespace {

// What each target shape is called on its card.
constexpr std::pair<std::string_view, std::string_view> kShapeTitles[] = {
    {"clean_shave", "剃光胡子"},
    {"goatee", "留山羊胡"},
    {"mustache", "只留小胡子"},
    {"chin_strap", "留下巴胡"},
    {"all_short", "胡子剪短"},
    {"circle_beard", "留圈胡"},
    {"boxed_beard", "修方形胡"},
    {"van_dyke", "留范戴克胡"},
    {"mutton_chops", "留络腮胡"},
    {"short_with_mustache", "剪短留八字胡"},
    {"short_hair", "头发剪短"},
    {"short_back_and_sides", "两侧和后面剪短"},
    {"buzz_cut", "全部剪成寸头"},
    {"fringe_trim", "修剪刘海"},
    {"undercut", "两侧和后面剃光"},
    {"side_shave", "两侧剃光"},
    {"bald", "剃光头"},
};

// A long two-part title gets a smaller type to stay on the card.
constexpr int kRepeatFontSize = 44;

std::string TagOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string TaskCard::TitleFor(const content::TargetRecipe* recipe, TaskType type) {
    // A wash is the same job whatever the beard looks like.
    if (type == TaskType::BeardWash) return "清洗胡子";
    if (recipe)
        for (const auto& [shape, title] : kShapeTitles)
            if (recipe->shape == shape) return std::string(title);
    return type == TaskType::HairCut ? "理发" : "修剪胡子";
}

void TaskCard::OnEnable() {
    Show(world());
    // Painted now where the world is drawn, as the task list is built, rather than in its
    // first frame along with everything else it shows; a list built in slices has had it
    // painted while it was prepared.
    const host::Image* image = picture.get();
    if (image && image->sprite && image->sprite->texture && world().Get<host::Cameras>().drawn())
        image->sprite->texture->pixels();
}

void TaskCard::Show(host::World& world) {
    const LevelController* levels = LevelController::instance.get();
    if (!levels || !levels->currentLevelObjective) return;
    host::Resources& resources = world.resources();
    const content::TargetRecipes recipes = content::TargetRecipes::Load(resources, world.log());
    auto titleOf = [&recipes](const Task& task) {
        return TitleFor(recipes.Find(TagOf(task.taskTextAssetName)), task.taskType);
    };
    std::vector<std::string> earlier;
    for (const auto& task : levels->currentLevelObjective->allTask) {
        if (task->taskType != type) {
            earlier.push_back(titleOf(*task));
            continue;
        }
        if (host::Image* image = picture.get()) {
            if (auto goal = resources.Load<host::Sprite>(task->taskSpriteName))
                image->sprite = goal;
        }
        host::Text* text = title.get();
        if (!text) return;
        const auto& texts = world.Get<host::Texts>();
        const std::string own = titleOf(*task);
        // Two cards of a level asking for the same thing would read as one task shown twice.
        const bool repeat = std::find(earlier.begin(), earlier.end(), own) != earlier.end();
        text->text = repeat ? texts(kRepeatPrefix) + texts(own) : texts(own);
        if (repeat) text->fontSize = kRepeatFontSize;
        return;
    }
}
