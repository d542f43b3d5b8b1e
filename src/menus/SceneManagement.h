#pragma once
// The one scene loader: hides every change behind a fade, remembers the scene that was active
// when the last change began, and carries the gameplay snapshot to the results screen.

#include <memory>
#include <string>

#include "host/Component.h"
#include "host/Event.h"
#include "host/Object.h"
#include "host/Routine.h"
#include "host/Scene.h"

namespace host {
class AnimationController;
class Image;
struct Sprite;
}  // namespace host

class SceneManagement : public host::Component {
public:
    static inline host::Ref<SceneManagement> instance;

    host::Ref<host::Image> fadeImage;
    host::Ref<host::AnimationController> anim;
    std::shared_ptr<host::Sprite> screenShotImage;
    std::string lastState;

    void LoadScene(const std::string& sceneName);
    host::Routine StartLoadScene(std::string sceneName);
    void LoadShopSceneFromGamePlay(const std::string& scenename);
    host::Routine ShopSceneFromGameplay(std::string sceneName);
    void OnOpenScene(host::Scene& scene, host::LoadSceneMode mode);
    host::Routine LoadedScene();
    host::Routine LoadedScene2();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    host::Subscription sceneLoaded_;

    void BeginFadeOut();
    void EndFadeIn();
    bool CurtainAt(float alpha) const;
    bool SceneWarm() const;
};
