#include "menus/SceneManagement.h"

#include "core/KeepFirst.h"
#include "host/AnimationController.h"
#include "host/Image.h"
#include "host/SceneObject.h"
#include "host/World.h"

namespace {
constexpr int kFadeOut = 2;
constexpr int kFadeIn = 1;
}  // namespace

void SceneManagement::OnCreate() {
    if (!KeepFirst(*this, instance)) return;
    sceneLoaded_ = world().sceneLoaded.Subscribe(this, &SceneManagement::OnOpenScene);
}

void SceneManagement::OnDisable() { sceneLoaded_.End(); }

void SceneManagement::LoadScene(const std::string& sceneName) { StartRoutine(StartLoadScene(sceneName)); }

void SceneManagement::LoadShopSceneFromGamePlay(const std::string& scenename) {
    StartRoutine(ShopSceneFromGameplay(scenename));
}

void SceneManagement::BeginFadeOut() {
    lastState = world().activeSceneName();
    if (fadeImage) fadeImage->object().SetActive(true);
    if (anim) anim->SetInteger("fade", kFadeOut);
}

bool SceneManagement::CurtainAt(float alpha) const {
    // The fade's curve ends exactly on 1 and 0, so exact equality is the contract.
    return !fadeImage || fadeImage->color.a == alpha;
}

host::Routine SceneManagement::StartLoadScene(std::string sceneName) {
    BeginFadeOut();
    co_await host::WaitUntil{[this] { return CurtainAt(1.0f); }};
    world().LoadScene(sceneName, host::LoadSceneMode::Single);
}

host::Routine SceneManagement::ShopSceneFromGameplay(std::string sceneName) {
    BeginFadeOut();
    co_await host::WaitUntil{[this] { return CurtainAt(1.0f); }};
    world().LoadScene(sceneName, host::LoadSceneMode::Additive);
}

void SceneManagement::OnOpenScene(host::Scene&, host::LoadSceneMode mode) {
    if (mode == host::LoadSceneMode::Single)
        StartRoutine(LoadedScene());
    else if (mode == host::LoadSceneMode::Additive)
        StartRoutine(LoadedScene2());
}

bool SceneManagement::SceneWarm() const {
    // The curtain lifts once the backend has made the new scene's first frames' drawing
    // ready behind it, so that they show at full pace; at once where nothing warms scenes.
    return world().sceneWarming() == nullptr;
}

void SceneManagement::EndFadeIn() {
    if (fadeImage) fadeImage->object().SetActive(false);
}

host::Routine SceneManagement::LoadedScene() {
    co_await host::WaitUntil{[this] { return SceneWarm(); }};
    if (anim) anim->SetInteger("fade", kFadeIn);
    co_await host::WaitUntil{[this] { return CurtainAt(0.0f); }};
    EndFadeIn();
    // A scene that replaced all others runs once it shows, however the last one was left: a
    // pause, a pop-up or a quit confirmation may have stopped the clock.
    world().time().SetTimeScale(1.0f);
}

host::Routine SceneManagement::LoadedScene2() {
    co_await host::WaitUntil{[this] { return SceneWarm(); }};
    if (anim) anim->SetInteger("fade", kFadeIn);
    co_await host::WaitUntil{[this] { return CurtainAt(0.0f); }};
    EndFadeIn();
    // The gameplay scene under the shop stands still until the shop is left.
    world().time().SetTimeScale(0.0f);
}
