#pragma once
// The menu-side screens the start-up scene leads to, each registered by
// content::RegisterMenuScenes: the scene tests go through every one, so a new screen is one
// more name here.

#include <string>
#include <vector>

inline const std::vector<std::string> kMenuScreens = {
    "MainMenu", "LevelSelection", "Shop", "LevelTask", "Task Complete", "Animation", "WelDoneScene"};
