// Quenvale 3D in a browser: the game on the page's canvas, progress in the browser's storage.
// The page reads the game's state line, object positions and frame figures through the
// functions below (its tests and the performance report use them).

#include <emscripten/emscripten.h>

#include <string>

#include "app/GameBoot.h"
#include "app/GameState.h"
#include "app/ObjectLookup.h"
#include "host/Scene.h"
#include "host/Screen.h"
#include "host/World.h"
#include "platform/web/FrameWorkMeter.h"
#include "platform/web/WebAppServices.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebFileStore.h"

namespace {

// What the page asks about, handed to it as one pointer.
struct Game {
    web::WebFileStore files;  // before the world, whose settings store writes through it
    host::World world;
    web::FrameWorkMeter meter;
    web::WebBackend backend;
    std::string answer;  // the last text handed to the page
};

EM_JS(void, ShowFailure, (const char* why), { Module["qvFailed"](UTF8ToString(why)); });
EM_JS(void, HandOver, (Game* game), { Module["qvStarted"](game); });

}  // namespace

extern "C" {

// The state line of scripted play's `print state`.
EMSCRIPTEN_KEEPALIVE const char* qv_web_state(Game* game) {
    game->answer = app::GameStateJson(game->world);
    return game->answer.c_str();
}

// {"x":..,"y":..} in drawing pixels from the canvas's top-left corner, or "null".
EMSCRIPTEN_KEEPALIVE const char* qv_web_position(Game* game, const char* name) {
    const auto at = app::ScreenPositionOf(game->world, name);
    const int height = game->world.Get<host::Screen>().height();
    game->answer = at ? "{\"x\":" + std::to_string(at->x) + ",\"y\":" +
                            std::to_string(static_cast<float>(height) - at->y) + "}"
                      : "null";
    return game->answer.c_str();
}

// The text the object shows, as a JSON string, or "null".
EMSCRIPTEN_KEEPALIVE const char* qv_web_text(Game* game, const char* name) {
    const auto text = app::ShownText(game->world, name);
    game->answer = text ? app::JsonText(*text) : "null";
    return game->answer.c_str();
}

// Whether an object of that name is showing (scripted play's `print active`).
EMSCRIPTEN_KEEPALIVE int qv_web_active(Game* game, const char* name) {
    return game->world.FindObject(name) ? 1 : 0;
}

// Whether the scene is active and the loading curtain has lifted, so touches reach it.
EMSCRIPTEN_KEEPALIVE int qv_web_ready(Game* game, const char* scene) {
    return app::SceneReady(game->world, scene) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* qv_web_frames(Game* game) {
    game->answer = game->meter.Json();
    return game->answer.c_str();
}

}  // extern "C"

namespace {

// For the frame report: the scene being built, and what of its drawing was prepared.
std::string Building(const host::Scene* scene, const web::WebBackend& backend) {
    if (!scene) return {};
    const std::string preparing = backend.preparing();
    return " building " + scene->name() + (preparing.empty() ? "" : " (" + preparing + ")");
}

}  // namespace

int main() {
    // Lives as long as the page: the frame loop never returns.
    auto* game = new Game;
    host::World& world = game->world;
    world.resources().SetAssetRoot("/assets");
    world.InstallAppServices(std::make_unique<web::WebAppServices>());
    // The main menu is built whole in one frame: until it shows there is only the closed
    // curtain to draw, and slices would just add frames of it before the menu.
    app::StartGame(world, game->files, std::string(web::WebFileStore::kMount) + "/settings.txt");
    std::string error;
    if (!game->backend.Open(error)) {
        ShowFailure(error.c_str());
        return 1;
    }
    HandOver(game);
    game->backend.Run(world, [game](double workMs, double sinceNavigationMs) {
        // From then on a scene change never stops the page for a whole build: a slice a
        // frame, while the loading curtain stays up.
        if (game->world.activeSceneName() == "MainMenu") game->world.SetSlicedBuilds(true);
        const host::Scene* building = game->world.sceneUnderWay();
        game->meter.Record(workMs, sinceNavigationMs, app::SceneReady(game->world, "MainMenu"),
                           game->world.activeSceneName() + Building(building, game->backend));
    });
    return 0;
}
