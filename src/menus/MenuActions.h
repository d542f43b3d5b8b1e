#pragma once
// What nearly every menu button does around its own work: the click first, scene changes
// behind the loader's fade, and an interstitial advert afterwards. Each reaches a long-lived
// singleton and does nothing while that one is absent.

#include <string>

#include "host/Object.h"
#include "host/PublisherSdk.h"
#include "host/SceneObject.h"
#include "host/World.h"
#include "menus/SceneManagement.h"
#include "menus/SoundController.h"

struct MenuActions {
    static void ButtonClick() {
        if (SoundController* sound = SoundController::instance.get()) sound->ButtonClickAudio();
    }
    static void LoadScene(const std::string& sceneName) {
        if (SceneManagement* loader = SceneManagement::instance.get()) loader->LoadScene(sceneName);
    }
    static void SetActive(const host::Ref<host::SceneObject>& object, bool active) {
        if (host::SceneObject* o = object.get()) o->SetActive(active);
    }
    static void ShowInterstitial(host::World& world) {
        world.Get<host::PublisherServices>().sdk().ShowInterstitial();
    }
};
