#pragma once
// The real game started as the player starts it (fresh progress, kept in memory), played
// by a script in the game's automation language; the JSON lines it prints are parsed for the
// test to check. The diagnostic log is kept from the terminal as the game keeps it, unless
// QV_VERBOSE is set (the game's --verbose).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "app/GameState.h"
#include "app/LogOutput.h"
#include "app/ScriptRunner.h"
#include "host/SettingsStore.h"
#include "host/World.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/MemoryFileStore.h"

class ScriptedPlay : public ::testing::Test {
protected:
    // Progress is kept in memory, in the file the game would write.
    ScriptedPlay() {
        logOutput_.Open({});
        app::StartGame(world, files, "settings.txt");
    }

    // Plays tests/app/playthroughs/<name>.txt; returns the runner's exit status.
    int Play(const std::string& name) {
        std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "playthroughs" /
                           (name + ".txt"));
        EXPECT_TRUE(file) << "no playthrough named " << name;
        return Run(file);
    }
    int PlayText(const std::string& script) {
        std::istringstream in(script);
        return Run(in);
    }

    // Every line printed so far, parsed.
    const std::vector<nlohmann::json>& printed() const { return printed_; }
    // The printed lines that carry a field.
    std::vector<nlohmann::json> With(const std::string& field) const {
        std::vector<nlohmann::json> out;
        for (const auto& j : printed_)
            if (j.contains(field)) out.push_back(j);
        return out;
    }
    // What `print active NAME` showed each time, in order.
    std::vector<bool> Shown(const std::string& name) const {
        std::vector<bool> out;
        for (const auto& j : With("active"))
            if (j["object"] == name) out.push_back(j["active"].get<bool>());
        return out;
    }
    // What `print text NAME` showed each time (null where it had no text).
    std::vector<nlohmann::json> Texts(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (const auto& j : With("text"))
            if (j["object"] == name) out.push_back(j["text"]);
        return out;
    }
    // What `print key KEY` showed each time (null while the key was absent).
    std::vector<nlohmann::json> KeyValues(const std::string& key) const {
        std::vector<nlohmann::json> out;
        for (const auto& j : With("key"))
            if (j["key"] == key) out.push_back(j["value"]);
        return out;
    }
    // The state lines (`print state`), in order.
    std::vector<nlohmann::json> States() const { return With("frame"); }
    std::string Output() const { return raw_; }

    host::SettingsStore& store() { return world.settings(); }

    headless::MemoryFileStore files;
    host::World world;
    headless::HeadlessDriver driver{world};

private:
    app::LogOutput logOutput_{world.log(), std::getenv("QV_VERBOSE") != nullptr};

    int Run(std::istream& script) {
        std::ostringstream out;
        app::ScriptRunner runner(world, driver, out, app::GameProbe());
        const int status = runner.Run(script);
        raw_ += out.str();
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            printed_.push_back(nlohmann::json::parse(line, nullptr, false));
        return status;
    }

    std::vector<nlohmann::json> printed_;
    std::string raw_;
};
