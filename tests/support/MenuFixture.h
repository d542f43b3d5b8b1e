#pragma once
// A world driven headless with the recording app services, and helpers that build interface
// elements in code and touch them through the pointer the way a player would.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "host/AppServices.h"
#include "host/AudioClip.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/Canvas.h"
#include "host/Image.h"
#include "host/Interface.h"
#include "host/Log.h"
#include "host/RectTransform.h"
#include "host/SceneObject.h"
#include "host/Text.h"
#include "host/World.h"
#include "levels/LevelController.h"
#include "menus/SceneManagement.h"
#include "menus/SoundController.h"
#include "platform/headless/HeadlessDriver.h"

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() { world.Get<host::Interface>(); }

    host::World world;
    headless::HeadlessDriver driver{world};
    host::LogCapture log{world.log()};

    host::FakeAppServices& app() { return static_cast<host::FakeAppServices&>(world.app()); }

    // What a reference or a search points at; a test that finds it absent fails there.
    template <class T>
    static T& Live(T* p) {
        if (!p) throw std::runtime_error("expected a live object, found none");
        return *p;
    }
    template <class T>
    static T& Live(const host::Ref<T>& ref) {
        return Live(ref.get());
    }
    host::SceneObject& Find(std::string_view name) const { return Live(world.FindObject(name)); }
    template <class T>
    T& FindComponent(std::string_view name) const {
        return Live(Find(name).GetComponent<T>());
    }

    // The long-lived objects of the first scene: the loader, the sound controller with its
    // click and music sources, and the level controller.
    void StartServices() {
        host::SceneObject& services = world.CreateObject("Services");
        auto clip = std::make_shared<host::AudioClip>("click", 100, 1, std::vector<float>(10));
        clickSource = &services.CreateChild("ButtonClick").AddComponent<host::AudioSource>(clip);
        auto& music = services.CreateChild("Music").AddComponent<host::AudioSource>(clip);
        auto& sound = services.AddComponent<SoundController>();
        sound.buttonClick = clickSource;
        sound.backgroundaudio = &music;
        services.AddComponent<SceneManagement>();
        services.AddComponent<LevelController>();
    }
    // Button clicks played so far.
    unsigned clicks() const { return clickSource ? clickSource->playCount() : 0u; }
    std::string activeScene() const { return world.activeSceneName(); }

public:
    // Builders for scenes made in code.

    // A canvas at the root of a scene being built.
    static host::SceneObject& MakeCanvas(host::Scene& scene, std::string name = "Canvas") {
        host::SceneObject& o = scene.CreateRoot(std::move(name));
        o.AddComponent<host::Canvas>();
        return o;
    }
    // A point-anchored rectangle `size` canvas units large, centred `position` from the middle
    // of its parent.
    static host::SceneObject& Element(host::SceneObject& parent, std::string name,
                                      host::Vec2 position = {0.0f, 0.0f},
                                      host::Vec2 size = {160.0f, 80.0f}) {
        host::SceneObject& o = parent.CreateChild(std::move(name));
        auto& rt = o.AddComponent<host::RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return o;
    }
    static host::Image& MakeImage(host::SceneObject& parent, std::string name,
                                  host::Vec2 position = {0.0f, 0.0f},
                                  host::Vec2 size = {160.0f, 80.0f}) {
        return Element(parent, std::move(name), position, size).AddComponent<host::Image>();
    }
    // An image that takes presses, with a button on it.
    static host::Button& MakeButton(host::SceneObject& parent, std::string name,
                                    host::Vec2 position = {0.0f, 0.0f},
                                    host::Vec2 size = {160.0f, 80.0f}) {
        return MakeImage(parent, std::move(name), position, size)
            .object()
            .AddComponent<host::Button>();
    }
    static host::Text& MakeText(host::SceneObject& parent, std::string name,
                                host::Vec2 position = {0.0f, 0.0f}) {
        host::Text& t = Element(parent, std::move(name), position).AddComponent<host::Text>();
        t.raycastTarget = false;
        return t;
    }

protected:
    // Where a player touches an element: the middle of its rectangle on the screen.
    static host::Vec2 CentreOf(const host::SceneObject& element) {
        return Live(element.GetComponent<host::RectTransform>()).screenRect().center();
    }
    // A tap on the element: down in one frame, up in the next.
    void Tap(const host::SceneObject& element) {
        driver.Tap(CentreOf(element));
        driver.Step(2);
    }
    void Tap(const host::Component& onElement) { Tap(onElement.object()); }

    host::AudioSource* clickSource = nullptr;
};
