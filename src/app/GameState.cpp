#include "app/GameState.h"

#include <cstdio>

#include "core/TaskType.h"
#include "core/Utility.h"
#include "host/Image.h"
#include "host/SceneObject.h"
#include "host/SettingsStore.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"

namespace app {

std::string JsonText(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string GameStateJson(host::World& world) {
    std::string json =
        "{\"frame\":" + std::to_string(world.time().frameCount()) + ",\"scene\":\"" +
        world.activeSceneName() +
        "\",\"coins\":" + std::to_string(world.settings().GetInt(Utility::COIN, 0)) +
        ",\"unlocked\":" + std::to_string(world.settings().GetInt(Utility::LAST_UNLOCKED_LEVEL, 1));
    const LevelController* levels = LevelController::instance.get();
    if (levels && levels->currentLevelObjective && levels->currentTask) {
        const Task& t = *levels->currentTask;
        char accuracy[32], timeTaken[32];
        std::snprintf(accuracy, sizeof accuracy, "%.4f", static_cast<double>(t.percentageDone));
        std::snprintf(timeTaken, sizeof timeTaken, "%.3f", static_cast<double>(t.timeTaken));
        const char* status = t.status == Utility::COMPLETE ? "Complete"
                             : t.status == Utility::FAILED ? "Failed"
                                                           : "";
        json += ",\"level\":" + std::to_string(levels->currentLevelObjective->levelNumber) +
                ",\"task\":" + std::to_string(levels->taskCounter) + ",\"taskType\":\"" +
                TaskTypeName(t.taskType) + "\",\"status\":\"" + status +
                "\",\"accuracy\":" + accuracy + ",\"timeTaken\":" + timeTaken;
    }
    return json + "}";
}

bool SceneReady(host::World& world, const std::string& scene) {
    if (world.activeSceneName() != scene) return false;
    const SceneManagement* loader = SceneManagement::instance.get();
    const host::Image* curtain = loader ? loader->fadeImage.get() : nullptr;
    return !curtain || !curtain->object().activeSelf();
}

ScriptRunner::Probe GameProbe() {
    return {GameStateJson, SceneReady};
}

}  // namespace app
