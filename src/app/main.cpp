// Quenvale 3D: the game. Opens a window on the main menu, or runs headless; a script drives
// either.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameBoot.h"
#include "app/GameState.h"
#include "app/LogOutput.h"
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

using app::CommandLine;
using app::ExitStatus;

// Plays the script through the driver, whose frames may run in a window; the statuses are
// the game's exit statuses.
int PlayScript(host::World& world, headless::HeadlessDriver& driver, const std::string& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        std::cerr << "quenvale: the script " << file << " is a folder, not a file\n";
        return ExitStatus::kCannotRead;
    }
    std::ifstream script(file, std::ios::binary);
    if (!script) {
        std::cerr << "quenvale: cannot read the script " << file << "\n";
        return ExitStatus::kCannotRead;
    }
    app::ScriptRunner runner(world, driver, std::cout, app::GameProbe());
    return runner.Run(script);
}

int RunHeadless(host::World& world, const CommandLine& o) {
    headless::HeadlessDriver driver(world);
    if (!o.script.empty()) return PlayScript(world, driver, o.script);
    driver.Step(o.frames);
    std::cout << app::GameStateJson(world) << std::endl;
    return ExitStatus::kOk;
}

#ifdef QV_HAS_DESKTOP
// A script in the window runs on the same fixed clock as headless, paced to real time so a
// person (or a screenshot tool) sees it play.
int RunScriptInWindow(host::World& world, desktop::DesktopBackend& backend,
                      const std::string& file) {
    headless::HeadlessDriver driver(world);
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    driver.RunFramesWith([&](float seconds) {
        backend.RunFrame(seconds);
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
        const auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_for(next - now);
        else
            next = now;  // a slow frame is not made up for by rushing the next ones
    });
    backend.Attach(world);
    const int status = PlayScript(world, driver, file);
    backend.Detach();
    return status;
}

int RunWindowed(host::World& world, const CommandLine& o) {
    desktop::DesktopBackend backend;
    desktop::DesktopBackend::Options options;
    options.sceneScale = o.sceneScale;
    if (!backend.Open("Quenvale 3D", 1280, 720, options)) {
        std::cerr << "quenvale: no window (" << backend.error()
                  << "). Start it on a virtual display with: xvfb-run -a bash scripts/run.sh\n";
        return ExitStatus::kNoWindow;
    }
    if (!o.script.empty()) {
        const int status = RunScriptInWindow(world, backend, o.script);
        backend.Close();
        return status;
    }
    app::Recorder recorder;
    if (!o.record.empty() && !recorder.Start(world, o.record)) {
        std::cerr << "quenvale: cannot write " << o.record << "\n";
        return ExitStatus::kCannotRead;
    }
    // Played by hand, a scene change builds the new scene a slice a frame behind the loading
    // curtain, and the backend prepares its drawing there, so no frame of it stalls. A script
    // or a recording keeps the frames of a headless run.
    if (o.record.empty()) world.SetSlicedBuilds(true);
    auto& app = static_cast<posix::PosixAppServices&>(world.app());
    backend.RunFrameLoop(world, [&] { return !app.quitRequested(); });
    backend.Close();
    return ExitStatus::kOk;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    const CommandLine o = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!o.error.empty()) {
        std::cerr << "quenvale: " << o.error << "\n(quenvale --help lists the options)\n";
        return ExitStatus::kUsage;
    }
    if (o.help) {
        std::cout << CommandLine::Usage();
        return ExitStatus::kOk;
    }
    if (o.version) {
        std::cout << CommandLine::Version() << "\n";
        return ExitStatus::kOk;
    }
    // Declared before the world, whose settings store writes through it until the end.
    posix::PosixFileStore files;
    host::World world;
    app::LogOutput logOutput(world.log(), o.verbose);
    if (const char* assets = std::getenv("QV_ASSET_DIR"); !assets || !*assets)
        world.resources().SetAssetRoot(QV_DEFAULT_ASSET_DIR);
    const auto dataDir = host::ResolveDataDir(o.dataDir, world.log());
    logOutput.Open(dataDir);
#ifdef QV_HAS_DESKTOP
    // The device's own services, before the game starts: its locale picks the language. A
    // headless run keeps the stand-ins, so it plays the same everywhere.
    if (!o.headless)
        world.InstallAppServices(std::make_unique<posix::PosixAppServices>(&world.log()));
#endif
    app::StartGame(world, files, dataDir.empty() ? dataDir : dataDir / "settings.txt");

    int status = ExitStatus::kOk;
#ifdef QV_HAS_DESKTOP
    status = o.headless ? RunHeadless(world, o) : RunWindowed(world, o);
#else
    if (!o.headless) std::cerr << "quenvale: built without a window; running headless\n";
    status = RunHeadless(world, o);
#endif
    world.settings().Save();
    return status;
}
