// Quenvale 3D: the game. Opens a window on the main menu, or runs headless with a script.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "app/GameBoot.h"
#include "app/GameState.h"
#include "app/Recorder.h"
#include "app/ScriptRunner.h"
#include "host/DataDir.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/posix/PosixAppServices.h"
#include "platform/posix/PosixFileStore.h"

#ifdef QV_HAS_DESKTOP
#include "platform/desktop/DesktopBackend.h"
#endif

namespace {

struct Options {
    bool headless = false;
    std::string script;
    std::string record;
    std::string dataDir;
    int frames = 600;
    float sceneScale = 0.0f;  // 0: the backend's choice
    bool help = false;
    std::string error;
};

const char* kUsage =
    "usage: quenvale [--data-dir DIR] [--record FILE] [--scene-scale S]\n"
    "       quenvale --headless [--script FILE | --frames N] [--data-dir DIR]\n"
    "  --headless      run without a window on a fixed 1/60 s clock (no sound)\n"
    "  --script FILE   play FILE against the game and print its state as JSON lines\n"
    "                  (the language is in docs/scripting.md)\n"
    "  --frames N      without a script: run N frames, then print the state (default 600)\n"
    "  --record FILE   in a window: write what you do as a script for --headless --script\n"
    "  --data-dir DIR  where progress is kept (default $XDG_DATA_HOME/quenvale)\n"
    "  --scene-scale S in a window: draw the 3D scene at S (0 < S <= 1) of the window's\n"
    "                  resolution (default: full, or as much as keeps 60 frames a second\n"
    "                  when the GL draws in software)\n";

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                o.error = a + " needs a value";
                return;
            }
            into = argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            value(o.script);
        } else if (a == "--record") {
            value(o.record);
        } else if (a == "--data-dir") {
            value(o.dataDir);
        } else if (a == "--frames") {
            std::string n;
            value(n);
            char* end = nullptr;
            const long v = std::strtol(n.c_str(), &end, 10);
            if (n.empty() || *end || v < 0) o.error = "--frames needs a whole number";
            o.frames = static_cast<int>(v);
        } else if (a == "--scene-scale") {
            std::string n;
            value(n);
            char* end = nullptr;
            const float v = std::strtof(n.c_str(), &end);
            if (n.empty() || *end || !(v > 0.0f && v <= 1.0f))
                o.error = "--scene-scale needs a number above 0 and at most 1";
            o.sceneScale = v;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            o.error = "unknown option " + a;
        }
        if (!o.error.empty()) break;
    }
    if (!o.script.empty() && !o.headless) o.error = "--script runs only with --headless";
    return o;
}

int RunHeadless(host::World& world, const Options& o) {
    headless::HeadlessDriver driver(world);
    if (o.script.empty()) {
        driver.Step(o.frames);
        std::cout << app::GameStateJson(world) << std::endl;
        return 0;
    }
    std::ifstream script(o.script);
    if (!script) {
        std::cerr << "quenvale: cannot read script " << o.script << "\n";
        return 2;
    }
    app::ScriptRunner runner(world, driver, std::cout, app::GameProbe());
    return runner.Run(script);
}

#ifdef QV_HAS_DESKTOP
int RunWindowed(host::World& world, const Options& o) {
    desktop::DesktopBackend backend;
    desktop::DesktopBackend::Options options;
    options.sceneScale = o.sceneScale;
    if (!backend.Open("Quenvale 3D", 1280, 720, options)) {
        std::cerr << "quenvale: no window (" << backend.error()
                  << "). Run it under a virtual display: xvfb-run -a quenvale, or headless: "
                     "quenvale --headless --script FILE (see docs/scripting.md)\n";
        return 3;
    }
    app::Recorder recorder;
    if (!o.record.empty() && !recorder.Start(world, o.record)) {
        std::cerr << "quenvale: cannot write " << o.record << "\n";
        return 2;
    }
    world.InstallAppServices(std::make_unique<posix::PosixAppServices>());
    auto& app = static_cast<posix::PosixAppServices&>(world.app());
    backend.RunFrameLoop(world, [&] { return !app.quitRequested(); });
    backend.Close();
    return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    if (o.help || !o.error.empty()) {
        if (!o.error.empty()) std::cerr << "quenvale: " << o.error << "\n";
        std::cerr << kUsage;
        return o.help ? 0 : 2;
    }
    // Declared before the world, whose settings store writes through it until the end.
    posix::PosixFileStore files;
    host::World world;
    if (const char* assets = std::getenv("QV_ASSET_DIR"); !assets || !*assets)
        world.resources().SetAssetRoot(QV_DEFAULT_ASSET_DIR);
    const auto dataDir = host::ResolveDataDir(o.dataDir, world.log());
    app::StartGame(world, files, dataDir.empty() ? dataDir : dataDir / "settings.txt");

    int status = 0;
#ifdef QV_HAS_DESKTOP
    status = o.headless ? RunHeadless(world, o) : RunWindowed(world, o);
#else
    if (!o.headless) std::cerr << "quenvale: built without a window; running headless\n";
    status = RunHeadless(world, o);
#endif
    world.settings().Save();
    return status;
}
